// The small components on and round cars: the quest car's trigger, the offered car's get-in, the car gun,
// the swipeable camera pivot, the car handler, and the kit's patrol enemies with the pause manager's alert.
#include <vector>

#include <gtest/gtest.h>

#include "city/CarCameraSwipe.h"
#include "city/CarHandler.h"
#include "city/CarID.h"
#include "city/FlyPlayerShooter.h"
#include "city/GetInOutVehicleManager.h"
#include "city/NPCDriver.h"
#include "city/QuestDriveableVehicleTrigger.h"
#include "city/VehicleComponents.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "hero/PlayerManager.h"
#include "platform/shooterkit/ShooterKit.h"
#include "platform/weapons/WeaponLauncher.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using gameplaytest::Hidden;
using gameplaytest::Wired;

// Tests the small car components one at a time, in a bare world with a tagged hero instead of the
// full car scene. Trigger handlers are called directly with the hero's collider, so no physics
// overlap is needed and enter and exit come exactly when the test wants them. Components are
// mostly built with Wired and then given a frame before use, and delays are checked by advancing
// the world's clock to either side of the limit.
class CarHelpersTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* hero = nullptr;
    engine::Collider* heroCollider = nullptr;

    void SetUp() override {
        hero = GameObject::Create("Player");
        hero->SetTag("Player");
        heroCollider = hero->AddComponent<engine::BoxCollider>();
        world.StepFrames(1);
    }
};

TEST_F(CarHelpersTest, AQuestCarTriggerPromptsOnlyWhenItsEventIsHeard) {
    auto* ui = Wired<UIManager>("HUD", [](UIManager& u) { u.getInOutCarBtnRobot = Hidden("GetInCar"); });
    auto* car = Wired<VehicleComponents>("QuestCar");
    // The trigger is a child of the car, and after one frame it must have found the car's
    // VehicleComponents; that car is what its event later reports.
    auto* trigger = Wired<QuestDriveableVehicleTrigger>("QuestTrigger", {}, &car->transform());
    world.StepFrames(1);
    ASSERT_EQ(trigger->m_VehicleComponents.get(), car);

    trigger->OnTriggerEnter(*heroCollider);
    EXPECT_FALSE(ui->getInOutCarBtnRobot->activeSelf()) << "no subscriber, no prompt";
    // The exit is sent even though no prompt came up, so that the next enter starts from outside
    // the trigger again.
    trigger->OnTriggerExit(*heroCollider);

    // The player manager listens: the hero stops where he stands and the prompt shows.
    Wired<PlayerManager>("PlayerManager", [](PlayerManager& p) { p.testing = true; });
    world.StepFrames(1);
    trigger->OnTriggerEnter(*heroCollider);
    EXPECT_TRUE(ui->getInOutCarBtnRobot->activeSelf());
    trigger->OnTriggerExit(*heroCollider);

    std::vector<std::pair<bool, engine::Transform*>> heard;
    // Subscribing after the earlier visits keeps them out of the record, which must hold one enter
    // and one exit, in that order and with the car's transform.
    engine::Subscription sub = QuestDriveableVehicleTrigger::playerInVehicleTriggerEvent.Subscribe(
        [&heard](bool inside, engine::Transform* vehicle) { heard.emplace_back(inside, vehicle); });
    trigger->OnTriggerEnter(*heroCollider);
    EXPECT_TRUE(ui->getInOutCarBtnRobot->activeSelf());
    trigger->OnTriggerExit(*heroCollider);
    EXPECT_FALSE(ui->getInOutCarBtnRobot->activeSelf());
    using Heard = std::vector<std::pair<bool, engine::Transform*>>;
    EXPECT_EQ(heard, (Heard{{true, &car->transform()}, {false, &car->transform()}}));
}

// The vehicle hand-off with its get-in button, the pause manager with the offered car's popup, and one car.
class OfferedCarTest : public CarHelpersTest {
protected:
    GetInOutVehicleManager* manager = nullptr;
    GamePlayManager* pause = nullptr;
    CarID* car = nullptr;

    void SetUp() override {
        CarHelpersTest::SetUp();
        // The pause manager and the hand-off exist before the car is built, and the closing frame
        // lets the three start up before a test touches them.
        pause = gameplaytest::PauseManager();
        manager = Wired<GetInOutVehicleManager>("VehicleHud", [](GetInOutVehicleManager& m) {
            m.m_inOutVehicleUI.getInVehicleBtn = Hidden("GetInCar")->AddComponent<engine::ui::Button>();
        });
        car = Wired<CarID>("OfferedCar", [](CarID& c) { c.isCarEnv = true; });
        world.StepFrames(1);
    }
    engine::ui::Button& GetIn() { return *manager->m_inOutVehicleUI.getInVehicleBtn.get(); }
};

TEST_F(OfferedCarTest, EnteringTwiceWithinThreeSecondsOrFourApartKeepsOneListener) {
    // The button may already have listeners for ordinary cars, so the test compares with this
    // count instead of expecting one.
    const std::size_t before = GetIn().onClick.GetListenerCount();
    // The second enter comes 1 s after an exit and the third 4 s after one, so they fall on either
    // side of a three-second limit. The last gap gives delayed work time to finish before the
    // count. Three entries must add one listener, not three.
    for (float gap : {1.0f, 4.0f, 4.0f}) {
        SCOPED_TRACE(gap);
        car->OnTriggerEnter(*heroCollider);
        EXPECT_TRUE(GetIn().gameObject().activeSelf());
        car->OnTriggerExit(*heroCollider);
        world.AdvanceSeconds(gap);
    }
    EXPECT_EQ(GetIn().onClick.GetListenerCount(), before + 1);
}

TEST_F(OfferedCarTest, AClickOpensTheOfferWithoutEnteringAndTheVideoThenEnters) {
    car->OnTriggerEnter(*heroCollider);
    GetIn().onClick.Invoke();
    EXPECT_TRUE(pause->EnvCarPopUp->activeSelf());
    EXPECT_FALSE(manager->driving) << "the car is not had without the video";

    menutest::AdDouble ads;
    ads.SetVideoReady(true);
    // Showing the video closes the popup but must not start the drive. The frame stepped before
    // Grant gives an entry that does not wait for the reward the chance to show itself.
    pause->ShowADForPickCars();
    EXPECT_FALSE(pause->EnvCarPopUp->activeSelf());
    world.StepFrames(1);
    EXPECT_FALSE(manager->driving);
    ads.Grant();
    world.StepFrames(1);
    EXPECT_TRUE(manager->driving);
}

TEST_F(OfferedCarTest, LeavingTheOfferedCarDisarmsItsClick) {
    car->OnTriggerEnter(*heroCollider);
    car->OnTriggerExit(*heroCollider);
    // The same click that opened the offer inside the trigger must now reach the ordinary get-in,
    // so leaving has to undo what entering changed on the button.
    GetIn().onClick.Invoke();
    EXPECT_FALSE(pause->EnvCarPopUp->activeSelf());
    EXPECT_TRUE(manager->driving) << "an ordinary car's get-in works again";
}

TEST_F(CarHelpersTest, AThrownOutDriverGoesToTheDoorOnlyFromACarAndLeavesFiveSecondsLater) {
    struct Case {
        VehicleType type;
        bool moved;
    };
    // A car's driver is moved to the door at (5, 0, 5); a bike's stays where he was. Both are
    // detached from the vehicle and removed after the same delay.
    for (const Case c : {Case{VehicleType::CAR, true}, Case{VehicleType::BIKE, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* vehicle = GameObject::Create("Vehicle");
        auto* driver = Wired<NPCDriver>("Driver", {}, &vehicle->transform());
        driver->transform().SetLocalPosition({0, 1, 0});
        GameObject* door = GameObject::Create("Door");
        door->transform().SetPosition({5, 0, 5});
        world.StepFrames(1);
        // Held through a Ref because the driver is destroyed during the test: the Ref then tests
        // false, whereas a plain pointer would dangle.
        engine::Ref<GameObject> driverObject = &driver->gameObject();
        driver->ThrowOut(c.type, &door->transform(), nullptr);
        EXPECT_EQ(driver->transform().position() == Vector3(5, 0, 5), c.moved);
        EXPECT_EQ(driver->transform().parent(), nullptr);
        // Alive at 4.9 s and gone at 5.1 s, which puts the removal between the two.
        world.AdvanceSeconds(4.9f);
        EXPECT_TRUE(driverObject);
        world.AdvanceSeconds(0.2f);
        EXPECT_FALSE(driverObject);
    }
}

TEST_F(CarHelpersTest, TheCarGunFiresOnlyWhileHeld) {
    auto* launcher = Wired<platform::weapons::WeaponLauncher>("Gun", [](platform::weapons::WeaponLauncher& l) {
        l.weapons.push_back({engine::Prefab{"Shot", [](GameObject&) {}}, 10.0f, 100.0f, 1.0f});
    });
    auto* shooter = Wired<FlyPlayerShooter>("GunCar", [launcher](FlyPlayerShooter& s) { s.weapon = launcher; });
    // A second without holding comes first, to show that the gun does not fire by itself once
    // enabled.
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(launcher->shotsFired, 0);
    shooter->StartShooting(0);
    world.AdvanceSeconds(1.0f);
    const int held = launcher->shotsFired;
    // About ten shots are due in the second; one more or less is allowed, depending on how the
    // shots fall against its first and last frame.
    EXPECT_GE(held, 9);
    EXPECT_LE(held, 11) << "at the launcher's rate, not every frame";
    shooter->StopShooting();
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(launcher->shotsFired, held);
    shooter->StartShooting(0);
    // Disabled while still held: the component must drop the hold itself, as no StopShooting
    // follows.
    shooter->SetEnabled(false);
    EXPECT_FALSE(shooter->shooting);
}

TEST_F(CarHelpersTest, TheSwipedPivotSpringsBackOnlyThreeSecondsAfterTheLastTouch) {
    auto* swipe = Wired<CarCameraSwipe>("Pivot");
    world.StepFrames(1);
    // The pointer is placed before the press, so the jump to (100, 100) is not taken as part of
    // the swipe.
    engine::InputInjector::MoveMouse({100, 100});
    engine::InputInjector::PressMouse(0);
    world.StepFrames(1);
    // Drags 200 pixels to the right, from x = 100 to x = 300, in ten frames of 20, because the
    // pivot turns by movement seen between frames.
    for (int i = 1; i <= 10; ++i) {
        engine::InputInjector::MoveMouse({100.0f + 20.0f * static_cast<float>(i), 100});
        world.StepFrames(1);
    }
    engine::InputInjector::ReleaseMouse(0);
    world.StepFrames(1);
    const float turned = swipe->transform().eulerAngles().y;
    ASSERT_GT(turned, 5.0f);
    world.AdvanceSeconds(2.5f);
    EXPECT_NEAR(swipe->transform().eulerAngles().y, turned, 0.01f) << "held for 3 s after the last touch";
    // This makes 6.5 s since the touch, which leaves about 3.5 s for the return after the hold. A
    // pivot turned by 50 degrees must by then be below 10.
    world.AdvanceSeconds(4.0f);
    EXPECT_LT(swipe->transform().eulerAngles().y, turned * 0.2f);
}

TEST_F(CarHelpersTest, TheCarHandlerActivatesThePlayerAtTheEndOfTheFrame) {
    Wired<CarHandler>("CarHandler");
    CarHandler::instance->EnableCar();  // the hero is taken while he still shows
    // Switched off after the call, so if he is active one frame later, it is the handler's delayed
    // work that did it and not the call itself.
    hero->SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(hero->activeSelf());
}

TEST_F(CarHelpersTest, PatrolsTurnTowardThePlayerInsideTheirRadiusAndFromFortyAfterTheAlert) {
    // At 30 m the hero is outside the 20 m view and inside the 40 m one, so the alert alone
    // decides whether the patrol sees him.
    hero->transform().SetPosition({30, 0, 0});
    GamePlayManager* pause = gameplaytest::PauseManager();
    auto* patrol = Wired<shooter_kit::PatrolAI>("Patrol");
    world.StepFrames(1);
    // Called by hand once the patrol exists, so that the manager's list is known to hold it;
    // AlertAI later widens that patrol's view.
    pause->Start();
    ASSERT_EQ(pause->patrolAIList.size(), 1u);
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(patrol->seesPlayer) << "30 m is beyond the 20 m view";
    EXPECT_NEAR(patrol->transform().eulerAngles().y, 0.0f, 0.01f);

    pause->AlertAI();
    EXPECT_EQ(patrol->fieldOfViewRadius, 40.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(patrol->seesPlayer);
    EXPECT_NEAR(patrol->transform().eulerAngles().y, 90.0f, 0.5f) << "turned to face the player at +x";
}

}  // namespace
