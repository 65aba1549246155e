// The real hero's lessons through the hero framework's hub and the tutorial cars' destruction chains.
#include <gtest/gtest.h>

#include "city/TrafficCarHealth.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/EventManager.h"
#include "tests/tutorials/TutorialTestKit.h"
#include "tutorials/CarMoveTowardsPlayer.h"
#include "tutorials/TutorialCallBacks.h"

namespace {

using engine::GameObject;
using QRV::EventManager;

// Ties the hero's lesson buttons and three target cars to the hub through TutorialCallBacks, then
// raises the events by hand. A step counts as ended when the controller's fade object turns on.
class TutorialHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto make = [](const char* name) { return GameObject::Create(name); };
        jump = make("Jump");
        shield = make("FireShield");
        shoot = make("Shoot");
        laser = make("Laser");
        tornado = make("Tornado");
        sprint = make("Sprint");
        player = make("Hero");
        shootingCar = make("ShootingCar")->AddComponent<TrafficCarHealth>();
        lastCar = make("LastCar")->AddComponent<TrafficCarHealth>();
        GameObject* shieldCarObject = make("ShieldCar");
        // The shield car waits hidden, 40 units from the hero, so the tests can see both when it
        // is sent and that it comes closer.
        shieldCarObject->SetActive(false);
        shieldCarObject->transform().SetPosition({0, 0, 40});
        shieldCar = shieldCarObject->AddComponent<TrafficCarHealth>();
        mover = make("ShieldCarMover")->AddComponent<QRV::CarMoveTowardsPlayer>();
        mover->car = shieldCarObject;
        mover->player = player;
        hooks = make("TutorialCallBacks")->AddComponent<QRV::TutorialCallBacks>();
        hooks->jumpButton = jump;
        hooks->fireTorchButton = shield;
        hooks->shootButton = shoot;
        hooks->lazerAttackButton = laser;
        hooks->tornadoButton = tornado;
        hooks->sprintButton = sprint;
        hooks->shootingTargetCarHealth = shootingCar;
        hooks->carHealth = lastCar;
        hooks->fireTorchCar = mover;
        // Runs after the fields of the hooks are filled in, so their first frame finds the buttons
        // and cars in place.
        world.StepFrames(1);
    }
    bool Fading() const { return rig.fade->activeSelf(); }

    // Declared before the rig because members are built in this order and destroyed in reverse:
    // the rig has a live world at both ends.
    engine::testing::World world;
    tuttest::ControllerRig rig{6};
    GameObject *jump = nullptr, *shield = nullptr, *shoot = nullptr, *laser = nullptr, *tornado = nullptr,
               *sprint = nullptr, *player = nullptr;
    TrafficCarHealth *shootingCar = nullptr, *lastCar = nullptr, *shieldCar = nullptr;
    QRV::CarMoveTowardsPlayer* mover = nullptr;
    QRV::TutorialCallBacks* hooks = nullptr;
};

TEST_F(TutorialHookTest, OnlyTheFirstSprintPressCountsAndEndsTheStepFourSecondsLater) {
    world.PressButton("Sprint");
    world.AdvanceSeconds(1.0f);
    world.PressButton("Sprint");
    // Brings the clock to about 2.9 s after the first press. The button hides at about 3 s; had
    // the second press restarted the count, it would stay until 4 s.
    world.AdvanceSeconds(1.9f);
    EXPECT_TRUE(sprint->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(sprint->activeSelf());
    world.AdvanceSeconds(0.85f);  // 3.97 s after the first press
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(Fading());
    // Long enough for a completion scheduled by the second press, 1 s behind the first, to have
    // moved the index on to 2.
    world.AdvanceSeconds(8.0f);
    EXPECT_EQ(rig.controller->currentIndex, 1) << "the second press scheduled no second completion";
}

TEST_F(TutorialHookTest, TheJumpEndsItsStepSixSecondsLater) {
    EventManager::DoFireOnJumpStarted();
    EXPECT_FALSE(jump->activeSelf());
    world.AdvanceSeconds(5.9f);
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(Fading());
}

TEST_F(TutorialHookTest, TheShieldOffDoesNothingAndOnSendsTheCarWhoseWreckEndsTheStep) {
    EventManager::DoFireFireTorchChanged(false);
    // Longer than the 2 s after which the shield sends the car, so a wrong reaction to switching
    // off would show here.
    world.AdvanceSeconds(3.0f);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(shieldCar->gameObject().activeSelf());

    EventManager::DoFireFireTorchChanged(true);
    EXPECT_FALSE(shield->activeSelf());
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(shieldCar->gameObject().activeSelf());
    world.AdvanceSeconds(0.2f);
    ASSERT_TRUE(shieldCar->gameObject().activeSelf());
    const float before = shieldCar->transform().position().z;
    world.AdvanceSeconds(1.0f);
    const float after = shieldCar->transform().position().z;
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.0f) << "the car eases in and never passes the hero";

    // Invoking the chain by hand plays the wreck. The mover stops at once and the step ends about
    // 4 s later, between 3.9 and 4.05.
    shieldCar->onDestroy.Invoke();
    EXPECT_FALSE(mover->moveCar);
    world.AdvanceSeconds(3.9f);
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(Fading());
}

TEST_F(TutorialHookTest, TheShootingCarDestroyedTwiceCompletesOnce) {
    shootingCar->onDestroy.Invoke();
    // The first call removed the listener, so this one reaches nobody; otherwise a second
    // completion could raise the index to 2 in the 5 s below.
    shootingCar->onDestroy.Invoke();
    EXPECT_FALSE(shoot->activeSelf());
    EXPECT_EQ(shootingCar->onDestroy.GetListenerCount(), 0u);
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(Fading());
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(rig.controller->currentIndex, 1);
}

TEST_F(TutorialHookTest, TheLastCarEndsTheTutorialAndTheTornadoHidesItsButtonOnce) {
    EventManager::DoFireOnTornadoValueChange(false);
    EXPECT_TRUE(tornado->activeSelf());
    EventManager::DoFireOnTornadoValueChange(true);
    EXPECT_FALSE(tornado->activeSelf());
    // Shown again by hand, because only a visible button can prove that the second tornado event
    // no longer hides it.
    tornado->SetActive(true);
    EventManager::DoFireOnTornadoValueChange(true);
    EXPECT_TRUE(tornado->activeSelf()) << "the tornado handler removed itself";

    lastCar->onDestroy.Invoke();
    EXPECT_FALSE(laser->activeSelf());
    // The last car completes the whole tutorial after about 3 s, even though the controller is
    // still on its first step.
    world.AdvanceSeconds(2.9f);
    EXPECT_FALSE(rig.controller->completed);
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(rig.controller->completed);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialDone", 0), 1);
}

TEST_F(TutorialHookTest, OnceTheHooksAreGoneNoHubEventOrCarReachesThem) {
    // The hub's events are static and outlive the component, so a handler left behind would be
    // called on a destroyed object.
    engine::DestroyImmediate(&hooks->gameObject());
    EXPECT_FALSE(EventManager::onJumpStarted.HasSubscribers());
    EXPECT_FALSE(EventManager::clothChangeStartedEvent.HasSubscribers());
    EXPECT_FALSE(EventManager::onLazerAttackUpdated.HasSubscribers());
    EXPECT_EQ(lastCar->onDestroy.GetListenerCount(), 0u);
    EXPECT_EQ(shootingCar->onDestroy.GetListenerCount(), 0u);
    EventManager::DoFireOnJumpStarted();
    EventManager::DoFireClothChangeStarted();
    lastCar->onDestroy.Invoke();
    // Outlasts the longest delay in these tests, the jump's 6 s, so a completion that had slipped
    // through would have fired.
    world.AdvanceSeconds(7.0f);
    EXPECT_TRUE(jump->activeSelf());
    EXPECT_FALSE(Fading());
    EXPECT_FALSE(rig.controller->completed);
}

}  // namespace
