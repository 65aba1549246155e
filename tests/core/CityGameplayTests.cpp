// The city scene's banner, pause menu, offers and street pickups as the content wires them to the scene
// manager, the HUD and the pause manager.
#include <cmath>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/GamePlayManager.h"
#include "core/LocalGameManager.h"
#include "core/ObjectiveManager.h"
#include "core/PickItemManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroCamera.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Loads the city that the content registers, in mode 0, and runs one frame so that the managers'
// instances exist. A failed ASSERT in SetUp makes the test framework skip the test body, which is
// why the bodies use both instances without checking them again.
class CityGameplayTest : public ::testing::Test {
protected:
    engine::testing::World world;
    void SetUp() override {
        content::ContentRegistry::RegisterAll();
        engine::PlayerPrefs::SetInt("SelectedMode", 0);
        world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        world.StepFrames(1);
        ASSERT_TRUE(LocalGameManager::instance);
        ASSERT_TRUE(GamePlayManager::instance);
    }
    // Answers false for a missing manager or panel as well as for a hidden one, so a test that
    // relies on a false answer first asserts that the manager exists.
    static bool BannerShowing() {
        const ObjectiveManager* banner = ObjectiveManager::instance.get();
        return banner && banner->panel && banner->panel->activeInHierarchy();
    }
};

TEST_F(CityGameplayTest, TheSceneManagersObjectiveShowsOnTheBannerUntilItSlidesOut) {
    ASSERT_TRUE(ObjectiveManager::instance);
    EXPECT_FALSE(BannerShowing());
    LocalGameManager::instance->ShowObjective();
    EXPECT_TRUE(BannerShowing());
    EXPECT_EQ(ObjectiveManager::instance->missionStatement->text, "MISSION OBJECTIVE");
    EXPECT_EQ(ObjectiveManager::instance->txt->text, "COMPLETE ALL THE MISSIONS");
    // By 4.2 s of stepped time the banner must have finished both its display and its slide out.
    world.AdvanceSeconds(4.2f);
    EXPECT_FALSE(BannerShowing());
}

TEST_F(CityGameplayTest, ThePauseMenuReportsItselfAndRestartReloadsTheCity) {
    EXPECT_TRUE(world.Tap("GameplayCanvas/PauseButton"));
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Exactly one event is required, so a pause that reported itself twice would fail as well.
    EXPECT_EQ(menutest::SecondServiceEvents("PausePanelOn").size(), 1u);
    // The pause manager and the HUD must point at the same panel object, not at two that look
    // alike.
    EXPECT_EQ(GamePlayManager::instance->pausePanel.get(), UIManager::instance->pause.get());
    // Instance ids, not addresses: the new city's manager may reuse the old one's memory.
    const auto before = GamePlayManager::instance->GetInstanceID();
    EXPECT_TRUE(world.Tap("HUD/Pause/Restart"));
    // Two frames give the reload time to happen and the new managers time to wake before they are
    // read.
    world.StepFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(menutest::SecondServiceEvents("RestartFromPause").size(), 1u);
    ASSERT_TRUE(GamePlayManager::instance);
    EXPECT_NE(GamePlayManager::instance->GetInstanceID(), before) << "a fresh city";
    EXPECT_TRUE(GamePlayManager::instance->playerCamera);
}

TEST_F(CityGameplayTest, AnOffersCloseButtonGivesItUpAndLetsPlayGoOn) {
    GamePlayManager::instance->ShowWeaponRewardPopUp();
    // Stopping time by hand makes sure that the 1 read below comes from the Close tap, whatever
    // the pop-up call did to the time scale.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(world.Tap("HUD/WeaponReward/Close"));
    world.StepFrames(1);
    EXPECT_FALSE(GamePlayManager::instance->rewardWeaponPopUp->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CityGameplayTest, WalkingIntoTheStreetsWeaponPickupOffersItsGunForAVideo) {
    menutest::AdDouble ads;
    GamePlayManager* pause = GamePlayManager::instance.get();
    // The pickups lie on the layout's pickup spots: start 8 m short of the one nearest home, look at it and run.
    engine::Transform& hero = PlayerManager::instance->robot->transform();
    // A plain nearest search: the first pickup is taken as it comes, and a later one replaces it
    // only when it is strictly closer to the hero.
    GameObject* pickup = nullptr;
    for (GameObject* p : GameObject::FindGameObjectsWithTag(PickItemManager::kWeaponPickupTag))
        if (!pickup || (p->transform().position() - hero.position()).magnitude() <
                           (pickup->transform().position() - hero.position()).magnitude())
            pickup = p;
    ASSERT_TRUE(pickup);
    // The direction is flattened before it is normalized, so the 8 m are measured along the
    // ground. With the hero at x 0, z 0 and the pickup at x 6, z 8, `way` is (0.6, 0, 0.8) and the
    // start is x 1.2, z 1.6, 2 m along the same line.
    engine::Vector3 way = pickup->transform().position() - hero.position();
    way.y = 0.0f;
    way = way.normalized();
    engine::Vector3 start = pickup->transform().position() - way * 8.0f;
    // Keeps the hero's own height, as the pickup may lie higher or lower than the point he stands
    // on.
    start.y = hero.position().y;
    hero.SetPosition(start);
    // The yaw is measured from +z towards +x and turned from radians into degrees: a way along +z
    // gives 0 and one along +x gives 90. The camera has to face the pickup because the hero runs
    // where it looks.
    GameObject::FindWithTag("MainCamera")->GetComponent<QRV::TaviroCamera>()->mouseX =
        std::atan2(way.x, way.z) * 57.29578f;
    world.SetAxis("Vertical", 1.0f);
    // Runs until the offer opens, for at most 360 frames (6 s at 60 a second), so a missed pickup
    // fails the assertion below instead of looping forever.
    for (int i = 0; i < 360 && !pause->rewardWeaponPopUp->activeSelf(); ++i) world.StepFrames(1);
    world.SetAxis("Vertical", 0.0f);
    ASSERT_TRUE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(pause->pickItemManager);
    EXPECT_EQ(pause->pickItemManager->pickedWeapons.size(), 1u);
    EXPECT_TRUE(pause->pickItemManager->pickedMeleeWeapons.empty()) << "the bat is another type";

    // The video comes from the stand-in network, filled for this test.
    ads.SetVideoReady(true);
    ASSERT_TRUE(ads.layer().isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true));
    EXPECT_TRUE(world.Tap("HUD/WeaponReward/Watch"));
    world.StepFrames(1);
    ASSERT_EQ(ads.videoRequests(), 1);
    // Checked between the request and the grant: asking for the video must not unlock the gun by
    // itself.
    EXPECT_FALSE(pause->UMP_Gun->GetComponent<shooter_kit::Gun>()->unlocked) << "nothing before the reward";
    // The grant alone must cause all that follows: the gun unlocks, the offer closes, the pickup
    // leaves the street and time runs again.
    ads.Grant();
    world.StepFrames(1);
    EXPECT_TRUE(pause->UMP_Gun->GetComponent<shooter_kit::Gun>()->unlocked);
    EXPECT_FALSE(pause->rewardWeaponPopUp->activeSelf());
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
