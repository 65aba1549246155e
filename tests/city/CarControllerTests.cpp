// The car body: the switch between traffic body and driven car, the lights, and the speed it reports.
#include <gtest/gtest.h>

#include "city/CarController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// A component without behaviour, whose enabled flag is all the tests look at. Three of them take
// the roles of the scripts that CarController turns on and off. The car is built once per test,
// DisableTraffic switches it between driven car and traffic body, and the checks read back the
// body, its components and its wheels. The light tests extend the same car and call its physics
// step directly, so that each change of intensity can be counted.
class Marker : public engine::MonoBehaviour {};

class CarBodyTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* car = nullptr;
    CarController* body = nullptr;
    engine::Rigidbody* rb = nullptr;
    // The three markers follow different rules: despawn is on only in the traffic body, extra only
    // in the driven car, and trafficDriver in neither.
    Marker* despawn = nullptr;
    Marker* trafficDriver = nullptr;
    Marker* extra = nullptr;
    GameObject* wheelMesh = nullptr;
    GameObject* trafficWheel = nullptr;
    engine::WheelCollider* wheel = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;

    void SetUp() override {
        car = GameObject::Create("Car");
        car->AddComponent<engine::BoxCollider>();
        rb = car->AddComponent<engine::Rigidbody>();
        // Nothing holds the car up here, so gravity would make it fall and gain speed whenever the
        // world steps.
        rb->SetUseGravity(false);
        obstacle = car->AddComponent<engine::NavMeshObstacle>();
        despawn = car->AddComponent<Marker>();
        trafficDriver = car->AddComponent<Marker>();
        extra = car->AddComponent<Marker>();
        body = car->AddComponent<CarController>();
        GameObject* w = GameObject::Create("Wheel", &car->transform());
        wheel = w->AddComponent<engine::WheelCollider>();
        // The lists are filled before the first frame runs, so the controller starts with its
        // wheels, meshes and scripts in place.
        body->m_WheelColliders = {wheel};
        wheelMesh = GameObject::Create("WheelMesh", &car->transform());
        body->m_WheelMeshes = {wheelMesh};
        trafficWheel = GameObject::Create("TrafficWheel", &car->transform());
        body->wheelCollidersToDisableDuringDrive = {&trafficWheel->transform()};
        body->despawnScript = despawn;
        body->carComponentsToDisableDuringDrive = {trafficDriver};
        body->componentsToEnable = {extra};
        world.StepFrames(1);
    }

    // What the full switch leaves, for the driven car (true) or the traffic body (false).
    void ExpectFullSwitch(bool driven) {
        EXPECT_FLOAT_EQ(rb->mass(), driven ? 800.0f : 2500.0f);
        EXPECT_FALSE(rb->isKinematic());
        // The traffic body is frozen by its constraints rather than made kinematic, which is why
        // isKinematic is false in both modes.
        EXPECT_EQ(rb->constraints(), driven ? engine::RigidbodyConstraintsNone : engine::FreezeAll);
        EXPECT_EQ(despawn->enabled(), !driven);
        // The obstacle goes with the driven car, the opposite way round from the despawn script.
        EXPECT_EQ(obstacle->enabled(), driven);
        EXPECT_FALSE(trafficDriver->enabled()) << "the traffic driving stays off in both modes";
        EXPECT_EQ(extra->enabled(), driven);
        EXPECT_EQ(wheelMesh->activeSelf(), driven);
        EXPECT_EQ(trafficWheel->activeSelf(), !driven);
        EXPECT_EQ(wheel->enabled(), driven);
        if (!driven) {
            EXPECT_FALSE(body->enabled()) << "the traffic body switches its controller off";
        }
    }
};

TEST_F(CarBodyTest, SwitchesBetweenTheDrivenCarAndTheTrafficBody) {
    struct Case {
        const char* name;
        bool cop, onceDisabled, driveOnly;
    };
    // These are the combinations that get the full switch every time: a car that is no cop,
    // whatever its once flag, and a cop car with the flag set.
    for (const Case c : {Case{"traffic car", false, true, false}, Case{"traffic car marked once", false, false, false},
                         Case{"cop car kept whole", true, true, false}}) {
        SCOPED_TRACE(c.name);
        body->copVehicle = c.cop;
        body->enableComponentsOnceDisabled = c.onceDisabled;
        // The cases share one car, so the count is reset to let each begin as if on its first use.
        body->enabledCount = 0;
        // The second round shows that the full switch is not used up by the first.
        for (int round = 0; round < 2; ++round) {
            // The switch to traffic turned the controller off at the end of the previous round, so
            // it is turned on again before driving.
            body->SetEnabled(true);
            body->DisableTraffic(true);
            ExpectFullSwitch(true);
            body->DisableTraffic(false);
            ExpectFullSwitch(false);
        }
    }
}

TEST_F(CarBodyTest, APoliceCarNotMarkedOnceGetsTheFullSwitchOnlyOnItsFirstUse) {
    body->copVehicle = true;
    body->enableComponentsOnceDisabled = false;
    body->DisableTraffic(true);
    ExpectFullSwitch(true);
    // The count decides from here on: once it has left 0, a police car without the flag only has
    // its componentsToEnable switched.
    EXPECT_EQ(body->enabledCount, 1);

    // Mass, constraints and wheel meshes keep their driven values here, where a full switch would
    // have set 2500, frozen the body and hidden the meshes.
    body->DisableTraffic(false);
    EXPECT_FALSE(extra->enabled()) << "its own components follow";
    EXPECT_FLOAT_EQ(rb->mass(), 800.0f) << "but the body is not switched back";
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraintsNone);
    EXPECT_TRUE(wheelMesh->activeSelf());
    body->DisableTraffic(true);
    EXPECT_TRUE(extra->enabled());
}

TEST_F(CarBodyTest, ADriveOnlyVehicleKeepsItsWheelMeshesAsTheyAre) {
    body->driveOnlyVehicle = true;
    // The mesh is shown first because a full switch to traffic would hide it, so finding it still
    // active proves that it was left alone.
    wheelMesh->SetActive(true);
    body->DisableTraffic(false);
    EXPECT_TRUE(wheelMesh->activeSelf());
}

TEST_F(CarBodyTest, CurrentSpeedIsInMilesPerHour) {
    rb->SetVelocity({10.0f, 0.0f, 0.0f});
    // The velocity is in metres per second, and 10 times 2.2369363 gives the expected figure.
    EXPECT_NEAR(body->CurrentSpeed(), 22.369363f, 1e-4f);
}

// Adds two brake and two reverse lights to the same car. They are attached after the base SetUp
// has run its frame, so no step has touched them before the test begins.
class CarLightsTest : public CarBodyTest {
protected:
    engine::Light* brake[2] = {};
    engine::Light* reverse[2] = {};
    void SetUp() override {
        CarBodyTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            brake[i] = GameObject::Create("Brake", &car->transform())->AddComponent<engine::Light>();
            reverse[i] = GameObject::Create("Reverse", &car->transform())->AddComponent<engine::Light>();
            // Starting at 0 makes each expected intensity a plain count of steps times 0.5.
            for (engine::Light* l : {brake[i], reverse[i]}) l->intensity = 0.0f;
            body->brakeLights.emplace_back(brake[i]);
            body->reverseLights.emplace_back(reverse[i]);
        }
    }
    // One physics step of the lights, without the world moving the car.
    void Step(int n = 1) {
        // Calling FixedUpdate directly keeps the velocity exactly as the test set it, since no
        // physics runs in between.
        for (int i = 0; i < n; ++i) body->FixedUpdate();
    }
};

TEST_F(CarLightsTest, BrakeLightsGlowWhileStandingAndFadeByHalfAStepOnceMoving) {
    Step();
    EXPECT_FLOAT_EQ(brake[0]->intensity, 0.5f);
    EXPECT_TRUE(brake[0]->enabled());
    // With the first step this makes 16, and 16 times 0.5 reaches the full 8.
    Step(15);
    EXPECT_FLOAT_EQ(brake[0]->intensity, 8.0f);
    EXPECT_FLOAT_EQ(brake[1]->intensity, 8.0f);
    Step(3);
    EXPECT_FLOAT_EQ(brake[0]->intensity, 8.0f) << "held at the target";
    EXPECT_FLOAT_EQ(reverse[0]->intensity, 0.0f) << "standing is not reversing";
    EXPECT_FALSE(reverse[0]->enabled());

    rb->SetVelocity({0.0f, 0.0f, 1.0f});  // 2.2 mph: moving, yet too slow for the reverse light
    Step();
    EXPECT_FLOAT_EQ(brake[0]->intensity, 7.5f);
    // The fade down takes the same 16 steps: 8 to 7.5 above, then 15 more to 0.
    Step(15);
    EXPECT_FLOAT_EQ(brake[0]->intensity, 0.0f);
    EXPECT_FALSE(brake[0]->enabled()) << "a light at 0 is off";
}

TEST_F(CarLightsTest, ReverseLightsOnlyInTheLowestGearAboveTwoMilesAnHour) {
    // 3 metres a second is about 6.7 miles an hour, well over the threshold, and the car is still
    // in its lowest gear.
    rb->SetVelocity({0.0f, 0.0f, -3.0f});
    Step(16);
    EXPECT_FLOAT_EQ(reverse[0]->intensity, 8.0f);
    EXPECT_FLOAT_EQ(reverse[1]->intensity, 8.0f);

    // Fast enough for second gear: the reverse light fades whatever the direction.
    rb->SetVelocity({0.0f, 0.0f, 30.0f});
    // Setting the velocity alone does not change the gear. Move, even with no input, lets the
    // controller shift, and the assertion below makes sure that it did before the fade is judged.
    body->Move(0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(body->GearNum(), 1);
    Step(16);
    EXPECT_FLOAT_EQ(reverse[0]->intensity, 0.0f);
}

TEST_F(CarLightsTest, LightsAreSkippedWithoutBothSetsAndGoOffWithTheController) {
    // Four steps bring the brake lights to 2, so that switching them off with the controller has
    // something to show.
    Step(4);
    ASSERT_TRUE(brake[0]->enabled());
    body->SetEnabled(false);
    for (engine::Light* l : {brake[0], brake[1], reverse[0], reverse[1]}) EXPECT_FALSE(l->enabled());

    body->SetEnabled(true);
    // The brake lights are still complete and the car still stands, so four steps would normally
    // raise them to 2. Staying at 0 shows that one empty list stops the work on both sets.
    body->reverseLights.clear();
    brake[0]->intensity = 0.0f;
    Step(4);
    EXPECT_FLOAT_EQ(brake[0]->intensity, 0.0f);
}

}  // namespace
