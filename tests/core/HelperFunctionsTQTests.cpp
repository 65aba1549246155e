/*
 * Checks the static helpers that other game code calls for device class, active scene, saved
 * flags, transforms, game mode, HUD fade and audio groups. The helpers keep no state that the
 * tests pass in: they look at the device profile, PlayerPrefs or whichever manager is running. So
 * a test first sets up that source, then calls the helper and compares the answer. Several tests
 * also make the call with the manager absent or destroyed, to fix the fallback answer.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class HelperFunctionsTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// One device profile and the answer expected for it.
struct LowEndCase {
    int memoryMB;
    float battery;  // -1: unknown
    bool lowEnd;
};

// Memory decides first: 2048 MB or less is low-end even on a full battery, and 2049 is not. Above
// that, a known battery level of 0.3 or less makes the device low-end, so 0.31 passes. The unknown
// level -1 must be excluded, since it would otherwise count as below 0.3.
TEST_F(HelperFunctionsTest, LowEndDeviceByMemoryThenKnownBattery) {
    const LowEndCase cases[] = {
        {2048, -1.0f, true},   {2048, 1.0f, true},  {1024, 0.9f, true},   {2049, -1.0f, false},
        {4096, -1.0f, false},  {4096, 1.0f, false}, {4096, 0.31f, false}, {4096, 0.3f, true},
        {4096, 0.0f, true},    {4096, 0.05f, true},
    };
    for (const LowEndCase& c : cases) {
        engine::DeviceProfile profile;
        profile.systemMemoryMB = c.memoryMB;
        profile.batteryLevel = c.battery;
        // Replaces the whole profile, so nothing carries over from the previous row.
        engine::Device::SetProfile(profile);
        EXPECT_EQ(HelperFunctionsTQ::isLowEndDevice(), c.lowEnd) << c.memoryMB << " MB, battery " << c.battery;
    }
}

// The match respects case and length: a trailing space or a lower-case first letter is enough to
// fail it.
TEST_F(HelperFunctionsTest, GameplaySceneIsRecognisedByItsExactName) {
    struct SceneCase {
        const char* name;
        bool gameplay;
    };
    const SceneCase cases[] = {
        {"OpenWorld 1", true},        {"ZombieMode", false},  {"MainMenu", false},
        {"TutorialOpenworld", false}, {"openworld 1", false}, {"OPENWORLD 1", false},
        {"OpenWorld 1 ", false},
    };
    for (const SceneCase& c : cases) {
        // An empty builder will do, because only the scene's name matters here.
        engine::SceneManager::RegisterScene(c.name, [] {});
        world.LoadScene(c.name);
        // Confirms that the load took effect. Without it, the rows expecting false could pass with
        // the wrong scene active.
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), c.name);
        EXPECT_EQ(HelperFunctionsTQ::IsGamplaySceneLoaded(), c.gameplay) << '"' << c.name << '"';
    }
}

// Ties a PlayerPrefs key to its getter and setter, so one loop can check them all.
struct OneShotFlag {
    const char* key;
    std::function<bool()> query;
    std::function<void()> set;
};

// The key is spelled out here as well as in the helpers. Renaming one there makes the disk check
// fail, which guards flags that players have already saved.
const OneShotFlag kFlags[] = {
    {"IsWeaponEquipQuestComplete", HelperFunctionsTQ::IsWeaponEquipQuestComplete,
     HelperFunctionsTQ::SetWeaponEquipQuestComplete},
    {"IsQuestMapTutorialComplete", HelperFunctionsTQ::IsQuestMapTutorialComplete,
     HelperFunctionsTQ::SetQuestMapTutorialComplete},
    {"IsPurchasePopupShown", HelperFunctionsTQ::isPurchasePopupShown, HelperFunctionsTQ::SetPurchasePopupShown},
    {"CanShowAdOnGameplayStart", HelperFunctionsTQ::CanShowAdOnGameplayStart,
     HelperFunctionsTQ::SetCanShowAdOnGameplayStart},
};

TEST_F(HelperFunctionsTest, OneShotFlagsStartFalseAndStayAtOneOnDiskAfterSettingTwice) {
    // All flags are read before the first is set, so a helper that answers true by default is
    // caught.
    for (const OneShotFlag& flag : kFlags) EXPECT_FALSE(flag.query()) << flag.key;
    EXPECT_FALSE(HelperFunctionsTQ::AdShownOnIntroScene());
    for (const OneShotFlag& flag : kFlags) {
        flag.set();
        // The second call shows that setting again leaves 1 and does not count up to 2.
        flag.set();
    }
    world.Restart();  // the setters save at once
    for (const OneShotFlag& flag : kFlags) {
        EXPECT_TRUE(flag.query()) << flag.key;
        // The fallback of -1 separates a key that is missing from one stored as 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(flag.key, -1), 1) << flag.key;
    }
    EXPECT_FALSE(HelperFunctionsTQ::AdShownOnIntroScene()) << "no setter writes this key";
}

// The comparison is with exactly 1, so a stored 2 still reads as false.
TEST_F(HelperFunctionsTest, AdShownOnIntroSceneReadsOnlyAStoredOne) {
    engine::PlayerPrefs::SetInt("AdShownOnIntroScene", 2);
    EXPECT_FALSE(HelperFunctionsTQ::AdShownOnIntroScene());
    engine::PlayerPrefs::SetInt("AdShownOnIntroScene", 1);
    EXPECT_TRUE(HelperFunctionsTQ::AdShownOnIntroScene());
}

// A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1.
// Taking the absolute value accepts both.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

// The target is turned 30 degrees inside a parent turned 90 about the same axis, so its world
// rotation is 120. The moved object takes the world position but only the 30 degrees, and stays
// unparented.
TEST_F(HelperFunctionsTest, SetPositionRotationTakesTheTargetsLocalAnglesAsWorldRotation) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* target = GameObject::Create("target", &parent->transform());
    target->transform().SetLocalPosition(Vector3(0, 0, 5));
    target->transform().SetLocalEulerAngles(Vector3(0, 30, 0));
    GameObject* moved = GameObject::Create("moved");

    HelperFunctionsTQ::SetPositionRotation(moved->transform(), target->transform(), false);

    EXPECT_EQ(moved->transform().parent(), nullptr);
    const Vector3 p = moved->transform().position();
    // Taken from the target itself, so the check covers the parent's offset and turn without
    // working them out by hand.
    const Vector3 expected = target->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f);
    EXPECT_NEAR(p.y, expected.y, 1e-4f);
    EXPECT_NEAR(p.z, expected.z, 1e-4f);
    ExpectSameRotation(moved->transform().rotation(), Quaternion::Euler(0, 30, 0));
    // The two rotations are 90 degrees apart. The bound of 80 leaves room for rounding and still
    // rules out a match.
    EXPECT_GT(Quaternion::Angle(moved->transform().rotation(), target->transform().rotation()), 80.0f)
        << "the parent's 90 degrees are not taken";
}

// With parenting on, the moved object becomes a child with zero local offset, so it also takes the
// target's full world rotation, unlike the unparented case.
TEST_F(HelperFunctionsTest, SetPositionRotationWithParentingSitsExactlyOnTheTarget) {
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition(Vector3(1, 2, 3));
    target->transform().SetRotation(Quaternion::Euler(10, 20, 30));
    GameObject* moved = GameObject::Create("moved");
    moved->transform().SetPosition(Vector3(-5, 0, 0));
    moved->transform().SetRotation(Quaternion::Euler(0, 45, 0));

    HelperFunctionsTQ::SetPositionRotation(moved->transform(), target->transform(), true);

    EXPECT_EQ(moved->transform().parent(), &target->transform());
    EXPECT_EQ(moved->transform().localPosition(), Vector3::zero);
    ExpectSameRotation(moved->transform().rotation(), target->transform().rotation());

    // Knocks the child out of place so that the reset has something to undo. The reset works on
    // local values and brings it back onto its parent.
    moved->transform().SetLocalPosition(Vector3(4, 4, 4));
    moved->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    HelperFunctionsTQ::ResetLocationPosition(*moved);
    EXPECT_EQ(moved->transform().localPosition(), Vector3::zero);
    ExpectSameRotation(moved->transform().localRotation(), Quaternion::identity);
}

// The first checks see a new manager's values. The later ones follow direct field changes without
// a frame in between, so the helpers hold no cached mode.
TEST_F(HelperFunctionsTest, ModeQueriesReadTheGlobalManager) {
    auto* global = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    EXPECT_TRUE(HelperFunctionsTQ::isCareerMode());
    EXPECT_TRUE(HelperFunctionsTQ::IsCareerModeQuestSelected());
    EXPECT_FALSE(HelperFunctionsTQ::LoadSecretModeAfterCareerMode());

    global->currentGameMode = CurrentMode::OPENWORLD;
    global->currentQuestMode = SelectedQuestMode::NONE;
    global->m_JsonData.loadSecretModeAfterCareerMode = true;
    EXPECT_FALSE(HelperFunctionsTQ::isCareerMode());
    EXPECT_EQ(HelperFunctionsTQ::GetCurrentMode(), CurrentMode::OPENWORLD);
    EXPECT_FALSE(HelperFunctionsTQ::IsCareerModeQuestSelected());
    EXPECT_TRUE(HelperFunctionsTQ::LoadSecretModeAfterCareerMode());
}

// No manager is created, yet the call must return. The answer is true because career mode is what
// a new manager starts with.
TEST_F(HelperFunctionsTest, ModeQueriesWithoutAGlobalManagerLogAndAnswerANewManagersValues) {
    EXPECT_TRUE(HelperFunctionsTQ::isCareerMode());
    EXPECT_TRUE(engine::Debug::CapturedContains("no GlobalGameManager is running"));
}

// Goes through the ways the answer can be false in turn: no manager, no image, an inactive parent
// and a destroyed manager.
TEST_F(HelperFunctionsTest, FadeImageIsActiveOnlyWhileTheHudAndItsImageAreLiveAndActive) {
    EXPECT_FALSE(HelperFunctionsTQ::IsFadeImageActive()) << "no HUD manager";
    auto* ui = GameObject::Create("HUD")->AddComponent<UIManager>();
    EXPECT_FALSE(HelperFunctionsTQ::IsFadeImageActive()) << "no fade image";
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* fade = GameObject::Create("Fade", &canvas->transform());
    ui->fadeImage = fade;
    EXPECT_TRUE(HelperFunctionsTQ::IsFadeImageActive());
    // Only the parent is switched off. The image's own flag stays on, so checking that flag alone
    // would give the wrong answer.
    canvas->SetActive(false);
    EXPECT_FALSE(HelperFunctionsTQ::IsFadeImageActive()) << "inactive in the hierarchy";
    canvas->SetActive(true);
    engine::Destroy(&ui->gameObject());
    // The deferred destruction needs a frame before the static instance reads as empty.
    world.StepFrames(1);
    EXPECT_FALSE(UIManager::instance);
    EXPECT_FALSE(HelperFunctionsTQ::IsFadeImageActive()) << "a destroyed HUD manager is not handed out";
}

// The name passed in does not affect the result. Callers asking for "CarRadio" get the SFX group.
TEST_F(HelperFunctionsTest, AudioMixerLookupAnswersTheFirstSfxGroupWhateverTheName) {
    EXPECT_EQ(HelperFunctionsTQ::GetAudioMixerByName("SFX"), nullptr) << "no sound manager";
    auto* sound = GameObject::Create("Sound")->AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::Instance(), sound);
    // Two paths contain "SFX", so the order of the groups matters: "Master/SFX" comes before
    // "Master/SFX Loud" and is the one returned.
    sound->carRadioMixer =
        engine::AudioMixer::Create("Car", {"Master", "Master/CarRadio", "Master/SFX", "Master/SFX Loud"});
    const auto group = HelperFunctionsTQ::GetAudioMixerByName("CarRadio");
    // Stops the test here if there is no group, since the next line dereferences it.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->path(), "Master/SFX");
}

}  // namespace
