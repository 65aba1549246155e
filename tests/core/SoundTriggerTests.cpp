/*
 * Drives small sound-starting components with trigger zones, enabling, clicks, waits, cutscene
 * events and key taps, then checks which clips started. The components are not handed a sound
 * manager, so they have to find the one the fixture made. Most results come from the headless
 * audio record, which names the clips started on one source in order. A play on the wrong source
 * therefore fails a test just as a missing one does. The record keeps growing until it is cleared,
 * so a test that counts in rounds has to clear it between them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalSoundManager.h"
#include "core/InvokeEventAfterGivenClipPlayed.h"
#include "core/KelButtonExt.h"
#include "core/PauseBGMDuringCutsceneMusic.h"
#include "core/PlayButtonSoundOnClick.h"
#include "core/PlayDelayedSoundOnEnable.h"
#include "core/PlayNarratorClipOnEnable.h"
#include "core/PlayNarratorClipOnStart.h"
#include "core/PlaySoundEffectOnTrigger.h"
#include "core/PlayToggleSoundOnClick.h"
#include "core/TestingAudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "quests/QuestScript.h"
#include "tests/core/SoundTestKit.h"

namespace {

using engine::GameObject;
using soundtest::Clip;
using soundtest::PlayedOn;
using Strings = std::vector<std::string>;

class SoundTriggerTest : public ::testing::Test {
protected:
    // Declared before the sound manager because members are built in declaration order, so the
    // world exists when the manager's object is created.
    engine::testing::World world;
    SoundManager* sound = soundtest::MakeSoundManager();

    // The frame lets the manager start up, and clearing afterwards drops whatever that recorded,
    // so tests count only their own plays.
    void SetUp() override {
        sound->mapButtonSound = Clip("map_click", 0.1f);
        world.StepFrames(1);
        soundtest::Record().Clear();
    }
};

struct TriggerCase {
    const char* tag;
    int plays;
};

TEST_F(SoundTriggerTest, EffectTriggerPlaysOnlyForThePlayer) {
    // Pickup is deliberately not the first entry: a component that ignored sfxToPlay and played
    // the head of the list would record checkpoint.
    sound->sfxList = {Clip("checkpoint", 0.2f), Clip("pickup", 0.2f)};
    GameObject* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    zone->AddComponent<PlaySoundEffectOnTrigger>()->sfxToPlay = SFXType::pickup;
    const TriggerCase cases[] = {{"Player", 1}, {"NPC", 0}, {"TrafficCar", 0}};
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.tag);
        soundtest::Record().Clear();
        GameObject* walker = GameObject::Create("Walker");
        walker->SetTag(c.tag);
        // Well clear of the zone: the box is 4 wide and reaches x = -2, while this sphere ends at
        // x = -9.5. The later jump to the centre is then a real entry.
        walker->transform().SetPosition({-10, 0, 0});
        walker->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        world.StepFrames(2);
        walker->transform().SetPosition({0, 0, 0});
        world.StepFrames(3);
        // Strings(n, text) is a list of n copies, so 1 expects exactly one pickup and 0 expects an
        // empty list.
        EXPECT_EQ(PlayedOn(*sound->sfxSource), Strings(static_cast<std::size_t>(c.plays), "pickup"));
        // Without this the next tag would be tested with the previous walker still standing in the
        // zone.
        engine::DestroyImmediate(walker);
        world.StepFrames(1);
    }
}

TEST_F(SoundTriggerTest, NarratorClipsPlayOnTheSecondNarrator) {
    GameObject* onEnable = GameObject::Create("OnEnable");
    // Inactive while it is being set up, so the enable handler cannot run before its clip is
    // assigned.
    onEnable->SetActive(false);
    onEnable->AddComponent<PlayNarratorClipOnEnable>()->clipToPlay = Clip("each", 0.5f);
    GameObject* onStart = GameObject::Create("OnStart");
    onStart->AddComponent<PlayNarratorClipOnStart>()->clipToPlay = Clip("once", 0.5f);
    // Runs the start handler before the loop, which is why "once" leads the expected list.
    world.StepFrames(1);
    for (int i = 0; i < 2; ++i) {
        onEnable->SetActive(true);
        onEnable->SetActive(false);
        // Switching an object off and on enables it again but does not start it again, so this
        // must add no second "once".
        onStart->SetActive(false);
        onStart->SetActive(true);
    }
    world.StepFrames(1);
    EXPECT_EQ(PlayedOn(*sound->questNarratorSource2), (Strings{"once", "each", "each"}));
    EXPECT_TRUE(PlayedOn(*sound->questNarratorSource).empty());
}

TEST_F(SoundTriggerTest, ButtonClicksAndTogglesTurningOnPlayTheMapClick) {
    GameObject* button = GameObject::CreateWith<engine::ui::RectTransform>("Button");
    auto* b = button->AddComponent<engine::ui::Button>();
    button->AddComponent<PlayButtonSoundOnClick>();
    GameObject* toggle = GameObject::CreateWith<engine::ui::RectTransform>("Toggle");
    auto* t = toggle->AddComponent<engine::ui::Toggle>();
    toggle->AddComponent<PlayToggleSoundOnClick>();
    world.StepFrames(1);
    b->Press();
    // Of the three toggle changes only the two to on count. With the button press that makes 1 + 2
    // = 3 plays.
    t->SetIsOn(true);
    t->SetIsOn(false);
    t->SetIsOn(true);
    EXPECT_EQ(PlayedOn(*sound->effects), Strings(3, "map_click")) << "one per click and per turning on";
}

TEST_F(SoundTriggerTest, DelayedSoundPlaysAfterItsWaitEvenWhilePaused) {
    GameObject* go = GameObject::Create("Delayed");
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    // Otherwise the source could play the chime by itself on activation and hide a missing delay.
    source->playOnAwake = false;
    source->clip = Clip("chime", 0.5f);
    go->AddComponent<PlayDelayedSoundOnEnable>();
    // With scaled time stopped, only a wait on unscaled time can end. The two checks place its end
    // between 0.25 and 0.35 s after enabling.
    engine::Time::SetTimeScale(0.0f);
    go->SetActive(true);
    world.AdvanceSeconds(0.25f);
    EXPECT_TRUE(PlayedOn(*source).empty());
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(PlayedOn(*source), Strings{"chime"});

    go->SetActive(false);
    go->SetActive(true);
    world.AdvanceSeconds(0.1f);
    go->SetActive(false);  // ends the wait
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(PlayedOn(*source).size(), 1u);
    // The time scale is global, so it has to be put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SoundTriggerTest, EventAfterAClipRunsOnceTheClipsLengthHasPassed) {
    GameObject* go = GameObject::Create("AfterClip");
    auto* after = go->AddComponent<InvokeEventAfterGivenClipPlayed>();
    after->clip = Clip("speech", 1.5f);
    int raised = 0;
    after->eventToInvoke.AddListener([&] { ++raised; });
    // The clip lasts 1.5 s: nothing at 1.4 s, one call by 1.6 s, and still one at 4.6 s, so the
    // wait does not repeat.
    world.AdvanceSeconds(1.4f);
    EXPECT_EQ(raised, 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(raised, 1);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(raised, 1);
}

TEST_F(SoundTriggerTest, CutscenesStopTheMusicAndRestartItFromTheTop) {
    GameObject::Create("Silencer")->AddComponent<PauseBGMDuringCutsceneMusic>();
    sound->MisssionBgSound(Clip("music", 30.0f), false);
    // Moves the music off its start; otherwise the final check for time 0 could not tell a restart
    // from a resume.
    world.AdvanceSeconds(2.0f);
    QuestScript::cutsceneEnabledEvent.Raise(nullptr, true);
    EXPECT_FALSE(sound->bgMission->isPlaying());
    QuestScript::cutsceneEnabledEvent.Raise(nullptr, false);
    EXPECT_TRUE(sound->bgMission->isPlaying());
    EXPECT_FLOAT_EQ(sound->bgMission->time(), 0.0f);
}

TEST_F(SoundTriggerTest, TestingSourceCyclesThroughItsClipsOnSpace) {
    GameObject* go = GameObject::Create("Bench");
    auto* bench = go->AddComponent<TestingAudioSource>();
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    bench->audio = source;
    bench->clips = {Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    // Four presses over three clips, so the last one shows the index wrapping back to "a".
    for (int press = 0; press < 4; ++press) {
        engine::InputInjector::TapKey(engine::KeyCode::Space);
        world.StepFrames(2);
    }
    EXPECT_EQ(PlayedOn(*source), (Strings{"a", "b", "c", "a"}));
}

TEST_F(SoundTriggerTest, FrontEndManagerStartsTheFirstMusicAndPlaysButtonEffects) {
    auto* global = GameObject::Create("GlobalSound")->AddComponent<GlobalSoundManager>();
    SoundManagerSetup::AddSourcesAndClips(*global);
    world.StepFrames(1);
    // Stops here if another or no instance is registered, since the checks below rely on this one.
    ASSERT_EQ(GlobalSoundManager::Instance(), global);
    EXPECT_EQ(PlayedOn(*sound->bgMission), Strings{"music_startup"});
    EXPECT_FLOAT_EQ(sound->bgMission->volume, sound->musicVolume);

    GameObject* button = GameObject::CreateWith<engine::ui::RectTransform>("Buy");
    auto* ext = button->AddComponent<KelButtonExt>();
    ext->btnSound = Clip("buy_click", 0.1f);
    int clicks = 0;
    ext->onClick.AddListener([&] { ++clicks; });
    engine::ui::PointerEventData click;
    // Calls the click handler directly, so no canvas, raycast or pointer position is involved. The
    // click must reach both the listener and the effect source.
    ext->OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PlayedOn(*global->effectAudioSource), Strings{"buy_click"});
}

}  // namespace
