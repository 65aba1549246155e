// The aeroplane: its flight model's stick limits, throttle and brake, the boarding through its trigger, and what
// its bullets do to what they strike.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/DestroyablePedestrian.h"
#include "city/FlightSystem.h"
#include "city/FlyingController.h"
#include "city/HandleBulletCollisionCustom.h"
#include "city/PlaneTrigger.h"
#include "city/PlaneVelocitySlider.h"
#include "city/ShootingButtonScript.h"
#include "city/TrafficCarHealth.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "hero/PlayerManager.h"
#include "platform/flightcam/FlightCamera.h"
#include "platform/weapons/PoolManager.h"
#include "quests/QuestMessageBus.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using gameplaytest::Wired;

// Builds a plane with the body its flight model drives. Gravity is off, so the velocities the
// tests read come from the flight model and not from falling. Passing false gives a plane that a
// test can drive by its own calls or enable later.
FlightSystem* MakePlane(bool enabled) {
    return Wired<FlightSystem>("Plane", [enabled](FlightSystem& f) {
        auto* body = f.gameObject().AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        f.SetEnabled(enabled);
    });
}

class PlaneFlightTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(PlaneFlightTest, StickInputIsClampedToTheRollAndPitchLimits) {
    // Each row gives the stick input, the control mode and the roll and pitch the plane should
    // settle at.
    struct Case {
        float x, y;
        bool simple;
        float roll, pitch;
    };
    const Case cases[] = {
        {5.0f, 5.0f, false, 6.0f, 2.0f},    // roll 3 x 2, pitch 2 x 1
        {-5.0f, -5.0f, false, -6.0f, -2.0f},
        {1.0f, 0.5f, false, 3.0f, 1.0f},    // inside the limits
        {5.0f, 5.0f, true, 6.0f, 4.0f},     // simple control: the pitch takes the roll's limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.simple ? " simple" : ""));
        // The plane stays disabled, so the AxisControl calls below are the only input to its roll
        // and pitch.
        FlightSystem* plane = MakePlane(false);
        plane->SimpleControl = c.simple;
        world.StepFrames(1);
        // The values approach their targets gradually, so the call is repeated 3000 times before
        // they are compared within 0.01.
        for (int i = 0; i < 3000; ++i) plane->AxisControl(c.x, c.y);
        EXPECT_NEAR(plane->roll, c.roll, 0.01f);
        EXPECT_NEAR(plane->pitch, c.pitch, 0.01f);
    }
}

TEST_F(PlaneFlightTest, TheBrakeLetsTheSpeedFallAndReleasingItWithFullThrottleClimbsAgain) {
    FlightSystem* plane = MakePlane(true);
    auto* body = plane->GetComponent<engine::Rigidbody>();
    // Raising the slider's event sets the throttle without any user interface in the world.
    PlaneVelocitySlider::sliderValueChangedEvent.Raise(1.0f);
    world.AdvanceSeconds(3.0f);
    // The speed at full throttle is kept as the measure for the braking below.
    const float full = plane->MoveSpeed;
    EXPECT_GT(full, 50.0f);
    EXPECT_LT(full, 60.0f);
    // The plane was never turned, so its nose points along z and the speed must show up on that
    // axis.
    EXPECT_GT(body->velocity().z, 40.0f) << "the velocity follows the nose";

    ShootingButtonScript::BrakePressed(true);
    std::vector<float> speeds;
    // One sample a second, so the next loop can require a steady fall and not just a low value at
    // the end.
    for (int s = 0; s < 4; ++s) {
        world.AdvanceSeconds(1.0f);
        speeds.push_back(plane->MoveSpeed);
    }
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    // From a full speed of 55, for example, four seconds of braking must bring it under 5.5.
    EXPECT_LT(plane->MoveSpeed, full * 0.1f);
    EXPECT_LT(body->velocity().z, 10.0f);

    // The throttle event is not raised again: the setting of 1 from the start must still hold once
    // the brake is let go.
    ShootingButtonScript::BrakePressed(false);
    world.AdvanceSeconds(3.0f);
    EXPECT_GT(plane->MoveSpeed, 50.0f);
}

TEST_F(PlaneFlightTest, EnablingTwiceRaisesTheEventAndActivatesItsObjectsAgain) {
    GameObject* lights = GameObject::Create("Lights");
    FlightSystem* plane = MakePlane(false);
    plane->objectsToEnable = {lights};
    std::vector<bool> raised;
    // The subscription is kept in a variable so that it lasts through both rounds. It is declared
    // after the list it fills and is therefore destroyed first.
    engine::Subscription sub = FlightSystem::OnFlightEnabledEvent.Subscribe([&raised](bool on) { raised.push_back(on); });
    for (int i = 0; i < 2; ++i) {
        // Switched off by hand before each round. If enabling activated its objects only the first
        // time, the second round would find the lights dark.
        lights->SetActive(false);
        plane->SetEnabled(true);
        world.StepFrames(1);
        EXPECT_TRUE(lights->activeSelf());
        plane->SetEnabled(false);
    }
    // Two rounds of on and off must give four events in this order, with no enabling swallowed as
    // a repeat.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
}

// A plane in its trigger, the boarding controller with its button, mask, controls and camera, and the hero
// on foot under the active-player manager.
class BoardingTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* hero = nullptr;
    engine::Collider* heroCollider = nullptr;
    PlayerManager* players = nullptr;
    FlightSystem* plane = nullptr;
    PlaneTrigger* trigger = nullptr;
    FlyingController* flying = nullptr;
    platform::flightcam::FlightCamera* camera = nullptr;
    std::vector<std::string> messages;
    // Members are destroyed in reverse order, so the subscription goes before the list its
    // callback appends to.
    engine::Subscription messageSub;

    void SetUp() override {
        hero = GameObject::Create("Player");
        hero->SetTag("Player");
        heroCollider = hero->AddComponent<engine::BoxCollider>();
        players = Wired<PlayerManager>("PlayerManager", [this](PlayerManager& p) {
            // The hero is the manager's figure on foot, the one that boarding is expected to hide.
            p.robot = hero;
            p.testing = true;
        });
        plane = Wired<FlightSystem>("Plane", [](FlightSystem& f) {
            // The parked plane is kinematic, and boarding has to clear this before it can fly.
            f.gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            GameObject* seat = GameObject::Create("Seat", &f.transform());
            // With the plane moved to (50, 0, 50) below, the seat is at (50, 1.5, 52), well away
            // from the hero, so being seated can't be mistaken for not having moved.
            seat->transform().SetLocalPosition({0, 1.5f, 2});
            f.sitPoint = &seat->transform();
            // Three different numbers, so a camera offset with swapped or missing components would
            // be noticed.
            f.Offset = {1, 2, 3};
            f.SetEnabled(false);
        });
        plane->transform().SetPosition({50, 0, 50});
        GameObject* highlight = GameObject::Create("Highlight");
        trigger = Wired<PlaneTrigger>("PlaneTrigger", [this, highlight](PlaneTrigger& t) {
            t.plane = plane;
            t.makeProminentObjects = highlight;
        });
        camera = Wired<platform::flightcam::FlightCamera>("FlightCamera",
                                                          [](platform::flightcam::FlightCamera& c) { c.SetEnabled(false); });
        flying = Wired<FlyingController>("FlyingController", [this](FlyingController& f) {
            // Controls, mask and button all start hidden, so finding them shown later is the work
            // of the controller.
            f.controllerObjects = gameplaytest::Hidden("Controls");
            f.getInPlaneMask = gameplaytest::Hidden("Mask");
            GameObject* button = gameplaytest::Hidden("GetInPlane");
            f.getInPlaneButton = button->AddComponent<engine::ui::Button>();
            f.flightCamera = camera;
        });
        messageSub = QuestMessageBus::messageSentEvent.Subscribe([this](const std::string& m) { messages.push_back(m); });
        // One frame lets every component start before a test calls the trigger by hand.
        world.StepFrames(1);
    }
    bool ButtonShown() const { return flying->getInPlaneButton->gameObject().activeSelf(); }
};

TEST_F(BoardingTest, TheTriggerIsIgnoredInACarAndWithTheTornadoOnFoot) {
    std::vector<bool> raised;
    engine::Subscription sub =
        PlaneTrigger::onTriggeredEvent.Subscribe([&raised](PlaneTrigger*, bool inside) { raised.push_back(inside); });
    // The car case comes first, while no plane has been remembered, so the empty currentPlane
    // below means something.
    players->playerState = PlayerKind::car;
    trigger->OnTriggerEnter(*heroCollider);
    EXPECT_FALSE(ButtonShown()) << "in a car no prompt changes";
    EXPECT_FALSE(flying->currentPlane) << "and the plane is not remembered";
    // The highlight goes dark when a prompt is given, as the boarding test shows, so here it must
    // stay lit.
    EXPECT_TRUE(trigger->makeProminentObjects->activeSelf());
    trigger->OnTriggerExit(*heroCollider);

    players->playerState = PlayerKind::robot;
    // Back on foot, the tornado is now the only thing that can hold the trigger back.
    trigger->IsTornadoActive(true);
    trigger->OnTriggerEnter(*heroCollider);
    // The true and false come from entering and leaving in the car, where the event is still
    // raised. Entering on foot with the tornado on must add nothing to them.
    EXPECT_EQ(raised, (std::vector<bool>{true, false})) << "nothing raised on foot with the tornado on";
    EXPECT_FALSE(ButtonShown());
}

TEST_F(BoardingTest, BoardingSeatsAndHidesTheHeroFliesThePlaneAndSendsInPlane) {
    trigger->OnTriggerEnter(*heroCollider);
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(flying->getInPlaneMask->activeSelf());
    EXPECT_FALSE(trigger->makeProminentObjects->activeSelf());
    EXPECT_EQ(flying->currentPlane.get(), plane);
    // Leaving takes away the prompt but not the plane.
    trigger->OnTriggerExit(*heroCollider);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(flying->currentPlane.get(), plane) << "the plane stays remembered after leaving";
    // Entering again brings the prompt back, so the press below happens from the state a player
    // would be in.
    trigger->OnTriggerEnter(*heroCollider);

    // The test connects the button itself, and Invoke then plays the part of the press.
    flying->getInPlaneButton->onClick.AddListener([this] { flying->GetInPlane(); });
    flying->getInPlaneButton->onClick.Invoke();
    // The hero is moved to the seat as well as hidden, so his position is checked along with his
    // active state.
    EXPECT_EQ(hero->transform().position(), plane->sitPoint->position());
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(flying->controllerObjects->activeSelf());
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(plane->enabled());
    // Together with the enabled flight system this completes the change from parked to flying: a
    // kinematic body would not answer to forces.
    EXPECT_FALSE(plane->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(camera->target.get(), &plane->gameObject());
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->offset, Vector3(1, 2, 3));
    // From here on, code that asks the manager for the current player gets the plane.
    EXPECT_EQ(players->currentPlayer.get(), &plane->transform());
    ASSERT_FALSE(messages.empty());
    // Only the last message is compared, so others sent earlier don't matter.
    EXPECT_EQ(messages.back(), "In:Plane");

    // Disabling must undo the camera and the controls too, not just hide the plane.
    flying->DisableCurrentPlane();
    EXPECT_FALSE(plane->gameObject().activeSelf());
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(flying->controllerObjects->activeSelf());
}

// What one plane bullet does to each kind of target, with its impact effect from the pool.
class BulletTest : public ::testing::Test {
protected:
    engine::testing::World world;
    platform::weapons::PoolManager* pool = nullptr;
    // The effect needs no content, because the pool's counts are asked for by prefab name.
    engine::Prefab impact{"Impact", [](GameObject&) {}};
    engine::Prefab bullet;

    void SetUp() override {
        pool = GameObject::Create("Pool")->AddComponent<platform::weapons::PoolManager>();
        // The bullet carries a PooledObject so that it can go back to the pool, and its collision
        // handler is given the impact prefab.
        bullet = {"Bullet", [this](GameObject& root) {
                      root.AddComponent<platform::weapons::PooledObject>();
                      root.AddComponent<HandleBulletCollisionCustom>()->Effect = impact;
                  }};
        world.StepFrames(1);
    }
    // Fires one bullet into `target`; true when its effect came from the pool and it went back.
    bool Strike(GameObject& target) {
        GameObject* shot = pool->Spawn(bullet, {1, 2, 3}, engine::Quaternion::identity);
        // Effects from earlier strikes are still out, so the new one is found by comparing with
        // the count before the hit.
        const int effects = pool->ActiveCount("Impact");
        // The hit is reported directly, with an empty hit record, so no flight or collision has to
        // happen.
        shot->GetComponent<HandleBulletCollisionCustom>()->OnProjectileHit(target, {});
        // Each strike takes the one bullet out and must bring it back, so the idle count is 1
        // every time. A second idle bullet would mean the pool had made a new one instead of
        // reusing it.
        return pool->ActiveCount("Impact") == effects + 1 && !shot->activeSelf() && pool->IdleCount("Bullet") == 1;
    }
};

// Adds up what arrives as the "TakeDamage" message, so a test can tell a target that was sent
// damage from one that was not.
class DamageTaker : public engine::MonoBehaviour {
public:
    int taken = 0;
    void Awake() override { RegisterMessage<int>("TakeDamage", [this](int d) { taken += d; }); }
};

// Makes a car with a given tag and 50 health. The health component is switched on or off only
// after it has been set up, since the tests need cars that differ in nothing else.
TrafficCarHealth* Car(const char* tag, bool healthEnabled) {
    auto* health = Wired<TrafficCarHealth>(std::string("Car ") + tag, [tag](TrafficCarHealth& h) {
        h.gameObject().SetTag(tag);
        h._Health = 50.0f;
    });
    health->SetEnabled(healthEnabled);
    return health;
}

TEST_F(BulletTest, EachTargetTakesItsHitAndTheImpactComesFromThePool) {
    // The three cars separate the two conditions: a police car takes damage even with its health
    // disabled, while a traffic car takes it only when enabled.
    TrafficCarHealth* police = Car("Police", false);
    TrafficCarHealth* traffic = Car("TrafficCar", true);
    TrafficCarHealth* parked = Car("TrafficCar", false);
    auto* pedestrian = Wired<DestroyablePedestrian>("Pedestrian", [](DestroyablePedestrian& p) { p.gameObject().SetTag("NPC"); });
    auto* other = Wired<DamageTaker>("Crate");
    // A pedestrian answers only its hit record: a "TakeDamage" reaching it would show here.
    auto* pedestrianMessages = pedestrian->gameObject().AddComponent<DamageTaker>();
    world.StepFrames(1);

    struct Case {
        const char* name;
        GameObject* target;
        // The value is fetched through a function because it must be read after the strike, and
        // each kind of target keeps it in a different place.
        std::function<float()> value;
        float expected;
    };
    const Case cases[] = {
        {"police car, health disabled", &police->gameObject(), [police] { return police->currentHealth; }, 40.0f},
        {"traffic car, health enabled", &traffic->gameObject(), [traffic] { return traffic->currentHealth; }, 40.0f},
        {"traffic car, health disabled", &parked->gameObject(), [parked] { return parked->currentHealth; }, 50.0f},
        {"pedestrian", &pedestrian->gameObject(), [pedestrian] { return pedestrian->currentHealth; }, 100.0f},
        {"TakeDamage receiver", &other->gameObject(), [other] { return static_cast<float>(other->taken); }, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Strike(*c.target));
        // A hit costs 10: cars that take it go from 50 to 40, the crate collects 10, and the
        // disabled traffic car keeps its 50. The pedestrian keeps 100 because the bullet's hit
        // record carries no damage for it.
        EXPECT_EQ(c.value(), c.expected);
    }
    EXPECT_FALSE(pedestrian->isKilled);
    // The listener on the pedestrian must have heard nothing, which shows that the bullet chose
    // the hit record over the message.
    EXPECT_EQ(pedestrianMessages->taken, 0);
    // No time passes between the strikes, so all the effects started together and one wait of 3.1
    // s outlasts them all.
    world.AdvanceSeconds(3.1f);
    EXPECT_EQ(pool->ActiveCount("Impact"), 0) << "the effects go back after 3 s";
}

}  // namespace
