// The AI car controller: the police modes by range, the aim offset of the wave, the steering limit, the
// forward ray, the side-ray overrides and the engine-sound clamps.
#include <optional>

#include <gtest/gtest.h>

#include "city/WantedLevelManager.h"
#include "city/ZELMAR.h"
#include "engine/core/GameObject.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// Puts a police car at the origin and moves its target about, then reads the mode, torque and
// steering the car chose after a few frames. SetUp links the target and the lights to the car
// before the first frame, so that it starts as a police car that already has them. The ray and
// sound rules are checked by direct calls that need no frames.
class AICarTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* target = nullptr;
    GameObject* lights = nullptr;
    ZELMAR* car = nullptr;

    void SetUp() override {
        target = GameObject::Create("Target");
        lights = GameObject::Create("Lights");
        car = GameObject::Create("PoliceCar")->AddComponent<ZELMAR>();
        car->CarType = ZELMAR::CType::Police;
        car->policeAddons.PoliceLights = lights;
        car->policeAddons.Target = target;
        world.StepFrames(1);
    }
    void TargetAt(float z) {
        target->transform().SetPosition({0.0f, 0.0f, z});
        // The car reacts to the new distance only when frames run, so every check has to come
        // after these steps.
        world.StepFrames(2);
    }
};

TEST_F(AICarTest, APoliceCarCruisesAboveTheChaseRangeChasesBelowItAndKeepsItsModeAtIt) {
    EXPECT_FALSE(lights->activeSelf()) << "a police car starts with its lights hidden";
    TargetAt(30.0f);
    EXPECT_FLOAT_EQ(car->torque, 350.0f);
    EXPECT_FLOAT_EQ(car->brakeTorque, 5000.0f);
    EXPECT_FALSE(car->policeAddons.Chase);
    // Both comparisons are strict: above 25 the car cruises, below 25 it chases, and at exactly 25
    // nothing changes. That is why the order of the moves matters, and 25 is tried once from each
    // mode.
    TargetAt(25.0f);
    EXPECT_FALSE(car->policeAddons.Chase) << "exactly at the range the cruise goes on";
    TargetAt(24.0f);
    EXPECT_FLOAT_EQ(car->torque, 1000.0f);
    EXPECT_FLOAT_EQ(car->tmptorque, 1000.0f);
    EXPECT_FLOAT_EQ(car->brakeTorque, 10000.0f);
    EXPECT_TRUE(car->policeAddons.Chase);
    EXPECT_EQ(car->rayMod, ZELMAR::Rays::Yes);
    EXPECT_TRUE(lights->activeSelf());
    TargetAt(25.0f);
    EXPECT_TRUE(car->policeAddons.Chase) << "exactly at the range the chase goes on";
    EXPECT_FLOAT_EQ(car->maxSpeed, car->customMaxSpeed);
}

TEST_F(AICarTest, TheAimPointMovesWithTheWaveAndTheSteerStopsAtTheLimit) {
    auto* wanted = GameObject::Create("Wanted")->AddComponent<WantedLevelManager>();
    world.StepFrames(1);
    struct Case {
        int cops;
        Vector3 target;
        float angle;
    };
    // The first three targets are dead ahead, so any angle there comes from the aim offset that
    // spawnedCops selects: 7 for two, 6 for one, none for zero. The last two are straight to the
    // side, where the steering stops at 45 either way.
    for (const Case c : {Case{2, {0, 0, 20}, 7.0f}, Case{1, {0, 0, 20}, 6.0f}, Case{0, {0, 0, 20}, 0.0f},
                         Case{0, {60, 0, 0}, 45.0f}, Case{0, {-60, 0, 0}, -45.0f}}) {
        SCOPED_TRACE(c.cops);
        wanted->spawnedCops = c.cops;
        target->transform().SetPosition(c.target);
        world.StepFrames(2);
        EXPECT_NEAR(car->angle, c.angle, 1e-3f);
    }
}

TEST_F(AICarTest, RayLengthsSideRayOverridesAndEngineSoundFollowTheirRules) {
    car->Speed = 0.0f;
    EXPECT_FLOAT_EQ(car->ForwardRayLength(), 5.0f);
    car->Speed = 36.0f;
    // The two lengths fit a base of 5 plus a tenth of the speed: 5 + 3.6.
    EXPECT_FLOAT_EQ(car->ForwardRayLength(), 8.6f);
    car->DynamicRay = true;
    car->Speed = 0.0f;
    EXPECT_FLOAT_EQ(car->ForwardRayLength(), 0.0f) << "a standing car's dynamic ray has no length";

    // The result scales with the last argument: -2.1 is -7 times 0.3, and 3.6 is 12 times 0.3.
    EXPECT_FLOAT_EQ(*ZELMAR::SideRaySteer(true, false, false, false, 0.3f), -2.1f);
    EXPECT_FLOAT_EQ(*ZELMAR::SideRaySteer(true, false, false, true, 0.3f), 3.6f) << "the later hit wins";
    // No hit gives no value rather than 0, so it can be told apart from an order to steer
    // straight.
    EXPECT_FALSE(ZELMAR::SideRaySteer(false, false, false, false, 0.3f).has_value());

    struct Sound {
        float rpm, volume, pitch;
    };
    // Between its limits the volume fits rpm / 2500: 2000 gives 0.8 and 5000 gives 2.0. At 100
    // that would be 0.04, which is raised to 0.1, and at 9000 it would be 3.6, which is cut to
    // 2.0.
    for (const Sound s : {Sound{0.0f, 0.1f, 0.5f}, Sound{100.0f, 0.1f, 0.5f}, Sound{2000.0f, 0.8f, 0.8f},
                          Sound{5000.0f, 2.0f, 1.0f}, Sound{9000.0f, 2.0f, 1.0f}}) {
        SCOPED_TRACE(s.rpm);
        EXPECT_FLOAT_EQ(ZELMAR::EngineVolume(s.rpm), s.volume);
        EXPECT_FLOAT_EQ(ZELMAR::EnginePitch(s.rpm), s.pitch);
    }
}

}  // namespace
