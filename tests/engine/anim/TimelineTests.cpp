/*
 * Plays a three-second timeline over a small tree of objects and checks when each track acts on
 * its target. The fixture parses the JSON and gives it to a director on the root object. Tests
 * choose a wrap or update mode, call Play and advance the test world, then read the effects from
 * the door, the cameras, the message log and the headless audio output. Play applies time 0 at
 * once, and later events happen as world time passes them, so checks sit a little after each
 * event.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/engine/anim/AnimTestUtil.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

using testing::MessageLog;

// The call track's empty target sends its messages to the director's own object, where the fixture
// keeps its log. The track of unknown type is there to show that it is reported while the others
// still work.
constexpr const char* kCutscene = R"({
  "duration": 3,
  "tracks": [
    {"type": "activation", "name": "Door", "target": "Door", "clips": [{"start": 1, "end": 2}]},
    {"type": "call", "name": "Cues", "target": "",
     "calls": [{"time": 0, "method": "Begin"}, {"time": 0.5, "method": "Cue", "arg": 7}, {"time": 2.5, "method": "Cue", "arg": 8}]},
    {"type": "camera", "name": "Shots", "shots": [{"start": 0, "end": 1.5, "camera": "Wide"}, {"start": 1.5, "end": 3, "camera": "Close"}]},
    {"type": "audio", "name": "Sfx", "target": "Speaker", "cues": [{"time": 1.0, "clip": "whoosh", "volume": 0.5}]},
    {"type": "dance", "name": "Unknown"}
  ]
})";

class TimelineTest : public ::testing::Test {
protected:
    // Declaration order matters: the world must come before the first object, and the root before
    // the children that take its transform as parent.
    testing::World world;
    GameObject* root = GameObject::Create("Cutscene");
    GameObject* door = GameObject::Create("Door", &root->transform());
    GameObject* speaker = GameObject::Create("Speaker", &root->transform());
    Camera* wide = GameObject::Create("Wide", &root->transform())->AddComponent<Camera>();
    Camera* close = GameObject::Create("Close", &root->transform())->AddComponent<Camera>();
    MessageLog* log = root->AddComponent<MessageLog>();
    PlayableDirector* director = nullptr;
    int playedEvents = 0;
    int stoppedEvents = 0;

    void SetUp() override {
        log->Listen("Begin");
        log->ListenNumber("Cue");
        // Only Wide starts enabled. That makes the cut to Close visible, and gives the tests a
        // state to compare with once the director puts the cameras back.
        close->SetEnabled(false);
        director = root->AddComponent<PlayableDirector>();
        director->played.AddListener([this](PlayableDirector&) { ++playedEvents; });
        director->stopped.AddListener([this](PlayableDirector&) { ++stoppedEvents; });
        director->SetAsset(TimelineAsset::Parse(kCutscene, "cutscene"));
    }
};

TEST_F(TimelineTest, TracksActAtTheirTimes) {
    EXPECT_TRUE(Debug::CapturedContains("'dance' is unknown"));
    director->Play();
    EXPECT_EQ(playedEvents, 1);
    EXPECT_EQ(log->Count("Begin"), 1);
    // Play has already applied time 0 with no frame stepped: Begin has fired, and the door is off
    // because its clip covers only 1 s to 2 s.
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(wide->enabled());

    world.AdvanceSeconds(0.6f);
    ASSERT_EQ(log->Count("Cue"), 1);
    EXPECT_FLOAT_EQ(log->entries.back().arg, 7.0f);
    EXPECT_FALSE(door->activeSelf());

    world.AdvanceSeconds(0.5f);  // 1.1 s
    EXPECT_TRUE(door->activeSelf());
    ASSERT_NE(AudioWorld::Get().headless(), nullptr);
    EXPECT_EQ(AudioWorld::Get().headless()->PlayCount("whoosh"), 1);

    world.AdvanceSeconds(0.5f);  // 1.6 s
    // The cut lies at 1.5 s, where the first shot ends and the second begins, so exactly one of
    // the two cameras is enabled on either side.
    EXPECT_FALSE(wide->enabled());
    EXPECT_TRUE(close->enabled());

    world.AdvanceSeconds(0.5f);  // 2.1 s
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(log->Count("Cue"), 1);
    world.AdvanceSeconds(0.5f);  // 2.6 s
    EXPECT_EQ(log->Count("Cue"), 2);
}

TEST_F(TimelineTest, HoldStaysAtTheEndAndNoneStopsAndRestores) {
    struct Case {
        DirectorWrapMode mode;
        bool playingAtEnd;
        double timeAtEnd;
        int stopped;
    };
    // Hold must come first and None last, because the checks after the loop rely on the restoring
    // that None does.
    const Case cases[] = {{DirectorWrapMode::Hold, true, 3.0, 0}, {DirectorWrapMode::None, false, 0.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // After the Hold case the director is still playing, so it is stopped here. The counter is
        // cleared after this call, not before, so that an event raised by it is not counted for
        // the new case.
        director->Stop();
        stoppedEvents = 0;
        director->extrapolationMode = c.mode;
        director->Play();
        world.AdvanceSeconds(3.5f);
        EXPECT_EQ(director->state() == PlayState::Playing, c.playingAtEnd);
        // The world runs 0.5 s past the end, yet the time has to be exactly 3.0 or 0.0: Hold
        // clamps to the duration, and None goes back to the start.
        EXPECT_DOUBLE_EQ(director->time(), c.timeAtEnd);
        EXPECT_EQ(stoppedEvents, c.stopped);
        EXPECT_EQ(log->Count("Cue"), 2);
        // The log would otherwise carry over and the second case would count four cues in place of
        // two.
        log->entries.clear();
    }
    // After None stopped: cameras and the door are back as they were before play.
    EXPECT_TRUE(wide->enabled());
    EXPECT_FALSE(close->enabled());
    EXPECT_TRUE(door->activeSelf());
}

TEST_F(TimelineTest, LoopFiresTheCuesAgain) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    // 6.2 s is two whole loops of 3 s plus 0.2 s. Each full loop fires the cues at 0.5 s and 2.5
    // s, giving four; the third loop has not reached 0.5 s yet.
    world.AdvanceSeconds(6.2f);
    EXPECT_EQ(log->Count("Cue"), 4);
    EXPECT_EQ(log->Count("Begin"), 3);  // at play, then at each wrap
    EXPECT_NEAR(director->time(), 0.2, 0.02);
}

TEST_F(TimelineTest, ScaledTimeFreezesAndUnscaledDoesNot) {
    struct Case {
        DirectorUpdateMode mode;
        int cues;
    };
    const Case cases[] = {{DirectorUpdateMode::GameTime, 0}, {DirectorUpdateMode::UnscaledGameTime, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        director->Stop();
        log->entries.clear();
        director->timeUpdateMode = c.mode;
        // Set before Play so that no scaled time can pass. The 0.6 s below would reach the cue at
        // 0.5 s, so the cue count tells which clock the director follows.
        Time::SetTimeScale(0.0f);
        director->Play();
        world.AdvanceSeconds(0.6f);
        EXPECT_EQ(log->Count("Cue"), c.cues);
        // The scale is global, so it is set back before the next case and later tests.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(TimelineTest, PauseHoldsTimeAndResumeGoesOn) {
    director->Play();
    world.AdvanceSeconds(0.25f);
    director->Pause();
    EXPECT_EQ(director->state(), PlayState::Paused);
    const double held = director->time();
    world.AdvanceSeconds(1.0f);
    EXPECT_DOUBLE_EQ(director->time(), held);
    EXPECT_EQ(log->Count("Cue"), 0);
    director->Resume();
    // Played time is 0.25 + 0.3 = 0.55 s, just past the cue at 0.5 s. Had the paused second
    // counted, the cue would have fired before Resume.
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(log->Count("Cue"), 1);
}

TEST_F(TimelineTest, BindingOverridesTheTrackTarget) {
    GameObject* other = GameObject::Create("Other");
    MessageLog* otherLog = other->AddComponent<MessageLog>();
    otherLog->ListenNumber("Cue");
    // The key is the track's name, not its target. The binding replaces the default receiver
    // instead of adding one, which is why the root's log must stay empty. It is made before Play.
    director->SetGenericBinding("Cues", other);
    director->Play();
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(otherLog->Count("Cue"), 1);
    EXPECT_EQ(log->Count("Cue"), 0);
}

TEST(TimelineAssetTest, MissingAssetLogsAndPlaysNothing) {
    testing::World world;
    GameObject* go = GameObject::Create("d");
    auto* d = go->AddComponent<PlayableDirector>();
    EXPECT_FALSE(d->LoadAsset("timelines/nope"));
    EXPECT_TRUE(Debug::CapturedContains("not found"));
    // Playing with no asset must do no harm; the director then reports a duration of 0.
    d->Play();
    world.StepFrames(3);
    EXPECT_DOUBLE_EQ(d->duration(), 0.0);
}

TEST(TimelineAssetTest, DurationDefaultsToTheLastEvent) {
    testing::World world;
    auto asset = TimelineAsset::Parse(
        R"({"tracks": [{"type": "call", "calls": [{"time": 4.5, "method": "X"}]},
                       {"type": "activation", "clips": [{"start": 1, "end": 2}]}]})",
        "t");
    // The JSON has no duration, so the latest time in any track is taken: the call at 4.5 s beats
    // the clip that ends at 2 s.
    EXPECT_DOUBLE_EQ(asset->duration, 4.5);
    EXPECT_EQ(asset->tracks.size(), 2u);
}

}  // namespace
}  // namespace engine
