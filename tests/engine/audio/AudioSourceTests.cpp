/*
 * Plays generated clips on audio sources and compares what the source reports with the events that
 * reach a headless output. A test sets up the source, calls it and advances the test world, which
 * moves playback along without any sound device. It then reads the source's state, the recorded
 * events or both. The tests without the fixture cover mixer groups with exposed volumes, and the
 * listener's static volume and pause.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/core/Engine.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay the first member, so that the world is there before the object and source are
    // created and outlives the members below.
    testing::World world;
    GameObject* go = GameObject::Create("Speaker");
    AudioSource* source = go->AddComponent<AudioSource>();
    // The clip is 1 s long, so at pitch 1 the seconds played equal the share of the clip that is
    // done.
    std::shared_ptr<AudioClip> clip = AudioClip::Create("beep", 1.0f);

    // Dereferences without a check, so it needs the headless output to be the one in use.
    HeadlessAudioOutput& out() { return *AudioWorld::Get().headless(); }
    int Count(AudioEventKind kind) const {
        int n = 0;
        for (const AudioEvent& e : AudioWorld::Get().headless()->events()) n += e.kind == kind;
        return n;
    }
    void SetUp() override { source->clip = clip; }
};

TEST_F(AudioSourceTest, IsPlayingEndsWithTheClipAtItsPitch) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float endedBy;
    };
    // A 1 s clip lasts 1 / pitch seconds: 1 s, 0.5 s and 2 s. Each case looks shortly before and
    // shortly after that moment.
    const Case cases[] = {{1.0f, 0.95f, 1.05f}, {2.0f, 0.45f, 0.55f}, {0.5f, 1.9f, 2.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        source->pitch = c.pitch;
        source->Play();
        world.AdvanceSeconds(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying());
        world.AdvanceSeconds(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
    EXPECT_EQ(Count(AudioEventKind::Play), 3);
    // Running out counts as a stop: nothing here calls Stop, yet each of the three plays ends with
    // such an event.
    EXPECT_EQ(Count(AudioEventKind::Stop), 3);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
    source->loop = true;
    source->Play();
    world.AdvanceSeconds(2.5f);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s into a 1 s loop leaves 0.5 s. The single Play event below shows that wrapping does not
    // start the clip anew.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    EXPECT_EQ(Count(AudioEventKind::Play), 1);
}

TEST_F(AudioSourceTest, SoundIgnoresTimeScale) {
    Time::SetTimeScale(0.0f);
    source->Play();
    // 1.1 s is longer than the clip, so it ends even though game time stands still.
    world.AdvanceSeconds(1.1f);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    GameObject* menu = GameObject::Create("MenuMusic");
    AudioSource* music = menu->AddComponent<AudioSource>();
    music->clip = clip;
    music->ignoreListenerPause = true;
    source->Play();
    music->Play();
    world.AdvanceSeconds(0.5f);
    AudioListener::SetPause(true);
    world.AdvanceSeconds(2.0f);
    // A source held by the listener still counts as playing and keeps its position, unlike one
    // paused by its own Pause, which reports false. The music ignores the pause, so its remaining
    // 0.5 s ran out during the 2 s wait.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    EXPECT_FALSE(music->isPlaying());
    AudioListener::SetPause(false);
    // The held source goes on from 0.5 s, so 0.6 s more takes it past the clip's end.
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
    const auto& events = out().events();
    const bool sawPause = std::any_of(events.begin(), events.end(), [](const AudioEvent& e) {
        return e.kind == AudioEventKind::Listener && e.paused;
    });
    EXPECT_TRUE(sawPause);
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseResumes) {
    source->Play();
    world.AdvanceSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world.AdvanceSeconds(2.0f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    EXPECT_EQ(Count(AudioEventKind::Pause), 1);
    EXPECT_EQ(Count(AudioEventKind::UnPause), 1);
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingAndStartsLater) {
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // isPlaying is already true during the delay, but the output hears nothing until it is over:
    // no Play event at 0.4 s, one at 0.6 s. The sound starts at 0.5 s and ends at 1.5 s, before
    // the last check at 1.6 s.
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(out().PlayCount("beep"), 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(out().PlayCount("beep"), 1);
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideAndEndWithTheirClip) {
    source->PlayOneShot(AudioClip::Create("pop", 0.3f), 0.5f);
    source->PlayOneShot(AudioClip::Create("pop", 0.3f));
    // One-shots have their own count and do not make the source itself report that it is playing.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 2);
    ASSERT_EQ(out().PlayCount("pop"), 2);
    // The first event belongs to the first call, the one with a volume of 0.5.
    EXPECT_TRUE(out().events().front().oneShot);
    EXPECT_FLOAT_EQ(out().events().front().volume, 0.5f);
    world.AdvanceSeconds(0.35f);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_EQ(Count(AudioEventKind::Stop), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    // The source was added to an active object before playOnAwake was set. Switching the object
    // off and on makes it become enabled again, this time with the flag in place.
    go->SetActive(false);
    source->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteAndMixerGainReachTheOutput) {
    auto mixer = AudioMixer::Create("Main", {"Master", "Master/Music", "Master/SFX"});
    ASSERT_TRUE(mixer->ExposeVolume("MusicVolume", "Master/Music"));
    source->outputAudioMixerGroup = mixer->FindMatchingGroups("Music").front();
    source->volume = 0.8f;
    source->Play();
    EXPECT_FLOAT_EQ(out().events().back().volume, 0.8f);
    mixer->SetFloat("MusicVolume", -20.0f);  // a tenth
    // The mixer change reaches the output when a frame runs, as a Volume event on the sound
    // already playing. The gain is 10^(-20/20) = 0.1, so 0.8 becomes 0.08.
    world.StepFrames(1);
    EXPECT_EQ(out().events().back().kind, AudioEventKind::Volume);
    EXPECT_NEAR(out().events().back().volume, 0.08f, 1e-5f);
    // Muting sends volume 0 and leaves the source's own volume setting alone.
    source->mute = true;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(out().events().back().volume, 0.0f);
}

TEST(AudioMixerTest, GroupsMatchBySubPathAndExposedVolumesRoundTrip) {
    testing::World world;
    auto mixer = AudioMixer::Create("Main", {"Master/Music", "Master/SFX/UI"});
    EXPECT_EQ(mixer->groups().size(), 4u);  // parents are made too
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    // The name matches a part of the path, so both Master/SFX and its child Master/SFX/UI are
    // found. "Master" above matches all four for the same reason.
    EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 2u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
    EXPECT_EQ(mixer->FindGroup("Master/SFX/UI")->name(), "UI");

    // The value given here is also the one that ClearFloat returns to, as checked further down.
    EXPECT_TRUE(mixer->ExposeVolume("SfxVolume", "Master/SFX", -5.0f));
    EXPECT_FALSE(mixer->ExposeVolume("Nope", "Master/Nope"));
    float v = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", v));
    EXPECT_FLOAT_EQ(v, -5.0f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
    // At -80 the gain is exactly 0, not merely the 0.0001 that the decibel formula would give.
    EXPECT_FLOAT_EQ(mixer->FindGroup("Master/SFX/UI")->gain(), 0.0f);  // a parent's silence carries down
    EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
    mixer->GetFloat("SfxVolume", v);
    EXPECT_FLOAT_EQ(v, -5.0f);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Unknown", v));
}

TEST(AudioListenerTest, VolumeAndPauseAreClampedAndResetPerRun) {
    {
        // The inner scope ends the first world before the next one begins. The listener's settings
        // are static, so the second world has to start them afresh at volume 1 and not paused.
        testing::World world;
        AudioListener::SetVolume(3.0f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
        AudioListener::SetVolume(0.25f);
        AudioListener::SetPause(true);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    }
    testing::World next;
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
}  // namespace engine
