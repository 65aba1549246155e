/*
 * Drives the sound manager through simulated time and compares what each source played, in order,
 * with what is expected. The test kit records the plays, and the tests read them back for one
 * source at a time. Advancing the world moves the manager's delayed work forward, so the timing
 * tests stop just before and just after a due moment. The record keeps growing within a test, so a
 * later expectation lists the earlier plays as well.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PlayMusicClipObject.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "quests/QuestNarrator.h"
#include "tests/core/SoundTestKit.h"
#include "tutorials/InGameTutorialManagerShop.h"
#include "tutorials/Tutorial_StartQuestFromMap.h"

namespace {

using engine::GameObject;
using soundtest::Clip;
using soundtest::PlayedOn;
using Strings = std::vector<std::string>;

class SoundManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Declared after the world because members are built in this order and the manager's object
    // needs a running world.
    SoundManager* sound = soundtest::MakeSoundManager();

    void SetUp() override {
        // Lets the manager start, then drops whatever that recorded, so each test begins with an
        // empty record.
        world.StepFrames(1);
        soundtest::Record().Clear();
    }

    // The object is inactive before the component is added, so the clip is in place by the time a
    // test activates it. An empty name gives a null clip. The 30 second length keeps the music
    // from ending within a test.
    GameObject* MusicObject(const std::string& clip) {
        GameObject* go = GameObject::Create("Music " + clip);
        go->SetActive(false);
        go->AddComponent<PlayMusicClipObject>()->musicClipToPlay = clip.empty() ? nullptr : Clip(clip, 30.0f);
        return go;
    }
};

TEST_F(SoundManagerTest, SceneMusicReplacesTheBackgroundAndGivesItBack) {
    sound->MisssionBgSound(Clip("city", 30.0f), false);
    GameObject* radio = MusicObject("radio");
    radio->SetActive(true);
    EXPECT_EQ(sound->bgMission->clip->name(), "radio");
    EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->radioVolume);
    radio->SetActive(false);
    EXPECT_EQ(sound->bgMission->clip->name(), "city");
    EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->musicVolume);
    EXPECT_TRUE(sound->bgMission->isPlaying());

    // The expected list has just three entries, the last being the return to "city" above, so
    // activating an object with a null clip neither plays nor interrupts anything.
    MusicObject("")->SetActive(true);
    EXPECT_EQ(PlayedOn(*sound->bgMission), (Strings{"city", "radio", "city"})) << "an object without a clip is silent";
}

// The manager remembers one earlier clip, not a stack. Activating "first" stores "city", and
// activating "second" overwrites that with "first". Both deactivations then bring back "first",
// and "city" is never heard again.
TEST_F(SoundManagerTest, TwoSceneMusicsInARowLoseTheMusicBeforeBoth) {
    sound->MisssionBgSound(Clip("city", 30.0f), false);
    GameObject* first = MusicObject("first");
    GameObject* second = MusicObject("second");
    first->SetActive(true);
    second->SetActive(true);
    second->SetActive(false);
    first->SetActive(false);
    EXPECT_EQ(PlayedOn(*sound->bgMission), (Strings{"city", "first", "second", "first", "first"}));
}

struct RingCase {
    const char* name;
    bool twice;
    float stopAfter;  // < 0: never
    float listenFor;
    int rings;
};

TEST_F(SoundManagerTest, PhoneRingsAfterASecondThenEveryTwoAndAHalf) {
    const RingCase cases[] = {
        {"stopped within the first second", false, 0.9f, 5.0f, 0},
        {"first ring", false, -1.0f, 1.1f, 1},
        {"then every 2.5 s", false, -1.0f, 6.1f, 3},
        {"asked twice, rings once per period", true, -1.0f, 3.6f, 2},
        {"stopped after two rings", false, 3.6f, 8.0f, 2},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        soundtest::Record().Clear();
        sound->PlayPhoneRinging(true);
        // A second request must not start a second series, which would double the count of two
        // expected in 3.6 seconds.
        if (c.twice) sound->PlayPhoneRinging(true);
        if (c.stopAfter >= 0.0f) {
            world.AdvanceSeconds(c.stopAfter);
            sound->PlayPhoneRinging(false);
            EXPECT_FALSE(sound->phoneRingingSource->isPlaying());
            // Listens for the rest of the period, for example 8.0 - 3.6 = 4.4 seconds, long enough
            // for a ring that was not cancelled to show up.
            world.AdvanceSeconds(c.listenFor - c.stopAfter);
        } else {
            world.AdvanceSeconds(c.listenFor);
        }
        EXPECT_EQ(static_cast<int>(PlayedOn(*sound->phoneRingingSource).size()), c.rings);
        // The cases share one manager, so a series left running would ring into the next case.
        sound->PlayPhoneRinging(false);
    }
}

TEST_F(SoundManagerTest, PhoneRingWaitsWhileTheGameIsPaused) {
    sound->PlayPhoneRinging(true);
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(3.0f);
    EXPECT_TRUE(PlayedOn(*sound->phoneRingingSource).empty());
    engine::Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.1f);
    EXPECT_EQ(PlayedOn(*sound->phoneRingingSource).size(), 1u);
}

enum class PauseBy { Cutscene, PauseNarrator };

struct NarratorCase {
    const char* name;
    PauseBy pauseBy;
    bool stoppedMeanwhile;
    bool playingAfter;
    float timeAfter;  // seconds into the clip once resumed
};

// The line plays for 1.0 second and is held for 0.5, so a true continuation resumes near 1.0 and
// not 1.5. If the line is stopped during the hold, the two kinds of pause differ: the cut-scene
// one starts it again from 0, the other leaves it silent.
TEST_F(SoundManagerTest, PausedNarratorComesBackAccordingToWhoPausedIt) {
    const NarratorCase cases[] = {
        {"cut-scene, stopped: starts again", PauseBy::Cutscene, true, true, 0.0f},
        {"cut-scene: continues", PauseBy::Cutscene, false, true, 1.0f},
        {"PauseNarrator, stopped: stays silent", PauseBy::PauseNarrator, true, false, 0.0f},
        {"PauseNarrator: continues", PauseBy::PauseNarrator, false, true, 1.0f},
    };
    for (const NarratorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pause = [&](bool on) {
            if (c.pauseBy == PauseBy::Cutscene) sound->PauseNarratorDuringCutscene(on);
            else sound->PauseNarrator(on);
        };
        sound->PlayNarrator(Clip("line", 3.0f));
        world.AdvanceSeconds(1.0f);
        pause(true);
        EXPECT_FALSE(sound->questNarratorSource->isPlaying());
        world.AdvanceSeconds(0.5f);
        if (c.stoppedMeanwhile) sound->StopNarrator();
        pause(false);
        EXPECT_EQ(sound->questNarratorSource->isPlaying(), c.playingAfter);
        EXPECT_NEAR(sound->questNarratorSource->time(), c.timeAfter, 0.05f);
        // Checked in every case, because a flag left set would make a later resume act on a pause
        // that is already over.
        EXPECT_FALSE(sound->pausedduringCutscene || sound->narratorPaused) << "the flag is cleared";
        sound->StopNarrator();
    }
}

// Both resume calls come without a matching pause. The single recorded play is the original one,
// so neither call restarted the stopped line.
TEST_F(SoundManagerTest, ResumingANarratorNobodyPausedDoesNothing) {
    sound->PlayNarrator(Clip("line", 3.0f));
    sound->StopNarrator();
    sound->PauseNarrator(false);
    sound->PauseNarratorDuringCutscene(false);
    EXPECT_FALSE(sound->questNarratorSource->isPlaying());
    EXPECT_EQ(PlayedOn(*sound->questNarratorSource).size(), 1u);
}

// Each request starts its own five second delay and the second does not cancel the first. Requests
// at 0 and 2 seconds bring the chase music at 5 and 7, seen here by checking at 4.9, 5.1 and 7.1.
// The fanfare lasts 10 seconds, so the switch follows the delay and not the end of the clip.
TEST_F(SoundManagerTest, ChaseMusicFollowsEachQuestCompleteMusicAfterFiveSeconds) {
    sound->questCompleteAudioClip = Clip("fanfare", 10.0f);
    sound->chaseChase = Clip("chase", 30.0f);
    sound->PlayQuestCompleteMusic();
    world.AdvanceSeconds(2.0f);
    sound->PlayQuestCompleteMusic();
    world.AdvanceSeconds(2.9f);
    EXPECT_EQ(PlayedOn(*sound->bgMission), (Strings{"fanfare", "fanfare"}));
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(PlayedOn(*sound->bgMission), (Strings{"fanfare", "fanfare", "chase"}));
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(PlayedOn(*sound->bgMission), (Strings{"fanfare", "fanfare", "chase", "chase"}));
    EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->musicVolume);
}

TEST_F(SoundManagerTest, DeathSoundsDrawFromTheWholeSet) {
    // The fixed seed makes the draws repeatable, so whether all three clips turn up in 60 draws
    // does not vary from run to run.
    engine::Random::InitState(11);
    sound->maleDeathSounds = {Clip("m0", 0.1f), Clip("m1", 0.1f), Clip("m2", 0.1f)};
    sound->alienDeathSounds = {Clip("alien", 0.1f)};
    for (int i = 0; i < 60; ++i) sound->playMaleDeathSound();
    for (int i = 0; i < 5; ++i) sound->playAlienDeathSound();
    const Strings played = PlayedOn(*sound->effects);
    ASSERT_EQ(played.size(), 65u);
    // The first 60 entries are the male sounds and the last five the alien ones. Comparing as a
    // set ignores order and repeats, and asks only that every clip was drawn and no foreign one
    // was.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 60), (std::set<std::string>{"m0", "m1", "m2"}));
    EXPECT_EQ(Strings(played.begin() + 60, played.end()), Strings(5, "alien"));
}

TEST_F(SoundManagerTest, EmptyClipSetsAndBadEffectIndicesPlayNothing) {
    sound->sfxList = {Clip("checkpoint", 0.2f), Clip("pickup", 0.2f)};
    sound->playFemaleDeathSound();
    sound->PlayRandom(sound->wantedLevelSource.get(), {});
    sound->PlayRandom(nullptr, {Clip("x")});
    sound->PlayWantedLevelEnd();
    // With two clips the valid indices are 0 and 1. The values try one below the range, the first
    // one past it and one far beyond.
    for (int index : {-1, 2, 100}) sound->PlaySFX(index);
    EXPECT_TRUE(soundtest::Record().events().empty());
    EXPECT_TRUE(engine::Debug::CapturedContains("femaleDeathSounds holds no clip"));
    EXPECT_TRUE(engine::Debug::CapturedContains("PlaySFX(2): sfxList holds 2 clips"));

    // A valid index still plays, so the silence above comes from the bounds check and not from a
    // source that cannot play.
    sound->PlaySFX(1);
    EXPECT_EQ(PlayedOn(*sound->sfxSource), Strings{"pickup"});
}

// The second clip is due at 0.5 + 2 = 2.5 seconds, so it is absent at 2.4 and present at 2.6. Five
// more seconds add nothing, which shows that the list is played once and does not start over.
TEST_F(SoundManagerTest, WantedLevelVoicePlaysEachStartClipThenWaits) {
    sound->wantedLevelStartClips = {Clip("w0", 0.5f), Clip("w1", 0.5f)};
    sound->PlayWantedLevelStart();
    EXPECT_EQ(PlayedOn(*sound->wantedLevelSource), Strings{"w0"});
    world.AdvanceSeconds(2.4f);  // clip length 0.5 + waitAfterEveryClip 2
    EXPECT_EQ(PlayedOn(*sound->wantedLevelSource), Strings{"w0"});
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(PlayedOn(*sound->wantedLevelSource), (Strings{"w0", "w1"}));
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(PlayedOn(*sound->wantedLevelSource).size(), 2u);
}

TEST_F(SoundManagerTest, PauseAllHoldsAmbienceMusicAndEffectsAndResumeAllGoesOn) {
    sound->CityBgSound(Clip("ambience", 30.0f), false);
    sound->MisssionBgSound(Clip("music", 30.0f), false);
    sound->effects->clip = Clip("objective", 30.0f);
    sound->effects->Play();
    world.AdvanceSeconds(1.0f);
    sound->PauseAll();
    for (const SoundManager::Source* s : {&sound->bgAmbientCity, &sound->bgMission, &sound->effects})
        EXPECT_FALSE((*s)->isPlaying());
    // Time passes while everything is held. A source that kept running would stand near 2.0
    // afterwards, and one that was restarted near 0, so a position near 1.0 proves a real resume.
    world.AdvanceSeconds(1.0f);
    sound->ResumeAll();
    for (const SoundManager::Source* s : {&sound->bgAmbientCity, &sound->bgMission, &sound->effects}) {
        EXPECT_TRUE((*s)->isPlaying());
        EXPECT_NEAR((*s)->time(), 1.0f, 0.05f);
    }
    EXPECT_TRUE(sound->bgAmbientCity->loop && sound->bgMission->loop) << "set when the manager starts";
}

TEST_F(SoundManagerTest, NarrationEventsPlayOnTheNarratorWhileEnabled) {
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;
    using Raise = void (*)(ClipPtr);
    // Lambdas without captures convert to plain function pointers, so three unrelated events fit
    // in one array and can be raised alike.
    const Raise raisers[] = {
        [](ClipPtr c) { QuestNarrator::playQuestNarrationEvent.Raise(c); },
        [](ClipPtr c) { InGameTutorialManagerShop::tutorialObjectEnabledEvent.Raise(c); },
        [](ClipPtr c) { Tutorial_StartQuestFromMap::tutorialObjectEnabledEvent.Raise(c); },
    };
    for (Raise raise : raisers) raise(Clip("told", 0.5f));
    EXPECT_EQ(PlayedOn(*sound->questNarratorSource), Strings(3, "told"));
    // Disabling has to detach the manager from all three events. The count stays at 3, while even
    // one forgotten subscription would raise it.
    sound->SetEnabled(false);
    for (Raise raise : raisers) raise(Clip("unheard", 0.5f));
    EXPECT_EQ(PlayedOn(*sound->questNarratorSource).size(), 3u);
}

// Here a later copy loses just its component while its object stays, unlike the singleton bases
// that destroy the whole object. The event at the end is heard once on the first manager, so that
// manager is still subscribed after the scene change.
TEST_F(SoundManagerTest, TheFirstManagerKeepsTheRoleAcrossScenes) {
    engine::SceneManager::RegisterScene("SoundSceneB", [] { soundtest::MakeSoundManager("Later"); });
    world.LoadScene("SoundSceneB");
    world.StepFrames(1);
    EXPECT_EQ(SoundManager::Instance(), sound);
    GameObject* later = GameObject::Find("Later");
    ASSERT_NE(later, nullptr) << "the later object stays in its scene";
    EXPECT_EQ(later->GetComponent<SoundManager>(), nullptr) << "without its manager";
    QuestNarrator::playQuestNarrationEvent.Raise(Clip("once", 0.5f));
    EXPECT_EQ(PlayedOn(*sound->questNarratorSource), Strings{"once"});
}

// Repeating the start while the counter is already running must not restart the sound, so two
// requests leave one recorded play.
TEST_F(SoundManagerTest, CoinCounterStartsOnceAndStops) {
    sound->PlayCoinCounter(true);
    sound->PlayCoinCounter(true);
    EXPECT_EQ(PlayedOn(*sound->coinCounterSource), Strings{"coin_counter"});
    sound->PlayCoinCounter(false);
    EXPECT_FALSE(sound->coinCounterSource->isPlaying());
}

}  // namespace
