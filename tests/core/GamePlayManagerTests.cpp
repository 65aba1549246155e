// The pause manager: its pause-menu buttons and their analytics, the rewarded offers that run their reward only
// once it is earned, the car and helicopter spawns beside the player camera, and the patrol alert.
#include <gtest/gtest.h>

#include "city/GetInOutVehicleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Time;

// Plays the pause manager through its public calls and checks the effects: time scale, panels,
// loaded scene, analytics events, ad requests and spawned vehicles. The fixture registers the
// scene under this name with a builder that makes a new manager, so a restart really rebuilds it
// and moves the fixture's pointer to the new one. Ads go through menutest::AdDouble, which exists
// only inside the scope that declares it. A test offers a video, grants it by hand and checks that
// the reward waits for the grant.
constexpr const char* kScene = "GamePlayManagerScene";

// Returns how many events of this name the second analytics service has recorded, so a test can
// tell one report from several.
std::size_t Events(const std::string& name) { return menutest::SecondServiceEvents(name).size(); }

class GamePlayManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GamePlayManager* pause = nullptr;
    // Counts runs of the scene builder: 1 after SetUp, 2 once a restart has reloaded the scene.
    int builds = 0;

    void SetUp() override {
        // The builder runs on each load, not here. It overwrites `pause`, so a pointer copied
        // before a reload would refer to the old manager.
        engine::SceneManager::RegisterScene(kScene, [this] {
            ++builds;
            pause = gameplaytest::PauseManager();
        });
        // An empty scene is enough to give OnHome something to load.
        engine::SceneManager::RegisterScene("MainMenu", [] {});
        world.LoadScene(kScene);
        world.StepFrames(1);
    }
};

TEST_F(GamePlayManagerTest, WakingTakesBothStaticsAndClearsTheCopQuest) {
    world.Restart();
    // The preference must hold 1 before the manager wakes, or the clearing could not be seen. The
    // fallback of -1 in the check below tells a stored 0 from a missing key.
    engine::PlayerPrefs::SetInt(GamePlayManager::kCopQuestCompletedPref, 1);
    GamePlayManager* m = gameplaytest::PauseManager();
    EXPECT_EQ(GamePlayManager::instance.get(), m);
    EXPECT_EQ(GamePlayManager::Instance.get(), m);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePlayManager::kCopQuestCompletedPref, -1), 0);
}

TEST_F(GamePlayManagerTest, OnPauseSwitchesTimeAndMenuAndReportsTheMenuEitherWay) {
    struct Case {
        bool pause;
        float timeScale;
    };
    // Goes up by one for each case, resume included, so the expected counts are 1, 2 and 3.
    std::size_t reported = 0;
    for (const Case c : {Case{true, 0.0f}, Case{false, 1.0f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(c.pause);
        pause->OnPause(c.pause);
        EXPECT_EQ(Time::timeScale(), c.timeScale);
        EXPECT_EQ(pause->pausePanel->activeSelf(), c.pause);
        EXPECT_EQ(Events("PausePanelOn"), ++reported);
    }
}

TEST_F(GamePlayManagerTest, ResumeHidesTheMenuAndRestartsTime) {
    // Pausing first gives OnResume a stopped clock and a visible menu to undo.
    pause->OnPause(true);
    pause->OnResume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->pausePanel->activeSelf());
    EXPECT_EQ(Events("ResumeFromPause"), 1u);
}

TEST_F(GamePlayManagerTest, RestartShowsLoadingAndReloadsTheSceneAtFrameEnd) {
    pause->OnPause(true);
    pause->Restart();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The panel has to be checked before the next frame, because the reload replaces the manager
    // that `pause` points to.
    EXPECT_TRUE(pause->loadingPanel->activeSelf());
    EXPECT_EQ(Events("RestartFromPause"), 1u);
    world.StepFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kScene);
}

TEST_F(GamePlayManagerTest, HomeLoadsTheMainMenuAndLeavesTheTimeScale) {
    pause->OnPause(true);
    pause->OnHome();
    EXPECT_TRUE(pause->loadingPanel->activeSelf());
    EXPECT_EQ(Events("HomeFromPause"), 1u);
    world.StepFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // The 0 set by OnPause is still there, unlike after Restart, which sets the scale to 1 before
    // it reloads.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(GamePlayManagerTest, RewardedOffersAskForAGamePlayVideoAndRewardOnlyWhenEarned) {
    GameObject* helicopter = GameObject::Create("Helicopter");
    // The manager finds the helicopter by its tag, so the tag has to be set before the offer is
    // made.
    helicopter->SetTag(GamePlayManager::kHelicopterTag);
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({10, 5, 20});
    pause->playerCamera = &camera->transform();
    pause->carsToSpawn.push_back({7, engine::Prefab{"RewardCar", [](GameObject&) {}}});
    pause->UMP_Gun = GameObject::Create("UMP");
    auto* ump = pause->UMP_Gun->AddComponent<shooter_kit::Gun>();

    // Pairs an offer with a test for its reward, so the three offers share the same steps. The
    // helicopter counts as rewarded at (-2, 7, 20), which is the camera's (10, 5, 20) plus (-12,
    // 2, 0).
    struct Case {
        const char* name;
        std::function<void()> offer;
        std::function<bool()> rewarded;
    };
    const Case cases[] = {
        {"gun from a mobile ad", [&] { pause->UnlockWeaponFromMobileAd(); }, [&] { return ump->unlocked; }},
        {"car", [&] { pause->SpawnCarOnAd(7); }, [] { return GameObject::Find("RewardCar(Clone)") != nullptr; }},
        {"helicopter", [&] { pause->SpawnHelicopterOnAd(); },
         [&] { return helicopter->transform().position() == engine::Vector3(-2, 7, 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            c.offer();  // no ad layer: nothing happens
            world.StepFrames(1);
            EXPECT_FALSE(c.rewarded());
        }
        // Living inside the loop body, the double is gone before the next case begins, so that
        // case's first offer again meets no ad layer.
        menutest::AdDouble ads;
        ads.SetVideoReady(true);
        c.offer();
        // An assertion rather than an expectation, because the rest of the pass makes no sense
        // unless one video was requested.
        ASSERT_EQ(ads.videoRequests(), 1);
        EXPECT_EQ(ads.videoPlacement(), Zorvanta::Placeholders::GamePlay);
        EXPECT_EQ(ads.videoSubPlacement(), "GamePlay");
        world.StepFrames(1);
        EXPECT_FALSE(c.rewarded()) << "not before the video grants its reward";
        ads.Grant();
        world.StepFrames(1);
        EXPECT_TRUE(c.rewarded());
    }
}

TEST_F(GamePlayManagerTest, ARewardArrivingAfterTheManagerIsGoneDoesNothing) {
    menutest::AdDouble ads;
    ads.SetVideoReady(true);
    pause->rewardHealthPopUp->SetActive(true);
    pause->AdHealthOnAd();
    // The reward callback is still pending when its manager is destroyed at once. Grant then runs
    // it, and it must cope with the missing manager.
    engine::DestroyImmediate(&pause->gameObject());
    ads.Grant();
    EXPECT_FALSE(GamePlayManager::instance);
}

TEST_F(GamePlayManagerTest, SpawnCarUsesTheFirstEntryOfItsIdBesideThePlayerCamera) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({1, 2, 3});
    pause->playerCamera = &camera->transform();
    const engine::Quaternion tilt = engine::Quaternion::Euler(0, 45, 0);
    // Id 2 appears twice, so the result shows which entry wins. Only the Van's builder sets a
    // rotation, so the rotation check also tells the two apart.
    pause->carsToSpawn = {
        {1, engine::Prefab{"Taxi", [](GameObject&) {}}},
        {2, engine::Prefab{"Van", [tilt](GameObject& root) { root.transform().SetRotation(tilt); }}},
        {2, engine::Prefab{"Bus", [](GameObject&) {}}},
    };
    GameObject* car = pause->SpawnCar(2);
    ASSERT_NE(car, nullptr);
    // rfind with position 0 tests for a prefix, which lets the spawned object carry a suffix such
    // as "(Clone)".
    EXPECT_EQ(car->name().rfind("Van", 0), 0u);
    // The car lands at the camera's position plus (-5, 2, 0): (1, 2, 3) becomes (-4, 4, 3).
    EXPECT_EQ(car->transform().position(), engine::Vector3(-4, 4, 3));
    EXPECT_EQ(car->transform().rotation(), tilt) << "the template's rotation";
    EXPECT_EQ(GameObject::Find("Bus(Clone)"), nullptr);

    // An unknown id gives a null pointer and a log line, so a caller has to check the result.
    EXPECT_EQ(pause->SpawnCar(9), nullptr);
    EXPECT_TRUE(engine::Debug::CapturedContains("no car with id 9"));
}

TEST_F(GamePlayManagerTest, TheHelicopterComesBesideThePlayerCameraFacingWest) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 10, 0});
    pause->playerCamera = &camera->transform();
    // No object has the helicopter tag yet, so this call just logs.
    pause->SpawnHelicopter();
    EXPECT_TRUE(engine::Debug::CapturedContains("no police helicopter"));

    GameObject* helicopter = GameObject::Create("Helicopter");
    helicopter->SetTag(GamePlayManager::kHelicopterTag);
    pause->SpawnHelicopter();
    // The offset is (-12, 2, 0), so the camera at (0, 10, 0) gives (-12, 12, 0).
    EXPECT_EQ(helicopter->transform().position(), engine::Vector3(-12, 12, 0));
    EXPECT_EQ(helicopter->transform().rotation(), engine::Quaternion::Euler(0, -90, 0));
}

TEST_F(GamePlayManagerTest, TheTrafficCarOfferGetsInOnlyAfterAnAvailableVideoAndAlwaysClosesItsPopup) {
    auto* vehicles = gameplaytest::Wired<GetInOutVehicleManager>("GetInOutVehicleManager");
    // The vehicle manager is shared by both passes, so the pass without a video has to come first,
    // while `driving` is still false.
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        menutest::AdDouble ads;
        ads.SetVideoReady(ready);
        pause->EnvCarPopUp->SetActive(true);
        pause->ShowADForPickCars();
        EXPECT_FALSE(pause->EnvCarPopUp->activeSelf());
        EXPECT_EQ(ads.videoRequests(), ready ? 1 : 0);
        EXPECT_FALSE(vehicles->driving);
        // Grant is called in both passes. Without a ready video no request was made, so it has
        // nothing to reward and the player stays out of the car.
        ads.Grant();
        EXPECT_EQ(vehicles->driving, ready);
    }
}

TEST_F(GamePlayManagerTest, ShowAdInterAsksForAGamePlayInterstitial) {
    pause->ShowAdInter();  // no ad layer: a miss
    menutest::AdDouble ads;
    pause->ShowAdInter();
    EXPECT_EQ(ads.interstitials(), 1);
    EXPECT_EQ(ads.layer().Placeholder_Inter, Zorvanta::Placeholders::GamePlay);
    EXPECT_EQ(ads.layer().Inter_subPlaceholder, "GamePlay");
}

TEST_F(GamePlayManagerTest, AlertWidensTheViewOfThePatrolsFoundAtStart) {
    pause->AlertAI();  // no patrol yet: nothing to do

    // The world starts over so that the patrols can be created before the manager, which collects
    // its list once when it starts.
    world.Restart();
    engine::SceneManager::RegisterScene(kScene, [this] {
        GameObject::Create("Patrol1")->AddComponent<shooter_kit::PatrolAI>();
        GameObject::Create("Patrol2")->AddComponent<shooter_kit::PatrolAI>();
        pause = gameplaytest::PauseManager();
    });
    world.LoadScene(kScene);
    world.StepFrames(1);
    // Created after the manager's first frame, so it is missing from the list and keeps a radius
    // of 20 while the listed patrols go to 40.
    auto* late = GameObject::Create("LatePatrol")->AddComponent<shooter_kit::PatrolAI>();
    ASSERT_EQ(pause->patrolAIList.size(), 2u);
    pause->AlertAI();
    for (auto& patrol : pause->patrolAIList) EXPECT_EQ(patrol->fieldOfViewRadius, 40.0f);
    EXPECT_EQ(late->fieldOfViewRadius, 20.0f) << "not in the list taken at start";
}

}  // namespace
