/*
 * Drives a four-wheeled car over a flat road and checks the wheels from outside, through ground
 * hits, slip, rpm, wheel pose and the motion of the body. The fixture builds road and car and lets
 * them settle, so a test begins with the car standing on its suspension. Tests then set torque,
 * brake and steer through one helper that also runs the time, and read the state it leaves. The
 * friction curve is checked alone, without a world.
 */
#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// A 1200 kg car body (2 x 1 x 4 m) on four wheels over a large flat road.
class WheelTest : public PhysicsTest {
protected:
    Rigidbody* car = nullptr;
    std::vector<WheelCollider*> wheels;
    void SetUp() override {
        Box("Road", {0, -0.5f, 0}, {400, 1, 400});
        GameObject* body = Box("Car", {0, 1.0f, 0}, {2, 1, 4});
        car = body->AddComponent<Rigidbody>();
        car->SetMass(1200.0f);
        car->SetCenterOfMass({0, -0.3f, 0});
        // Front pair first, rear pair second: Drive picks wheels by index, so another order would
        // send motor and steer to the wrong axle.
        const Vector3 corners[] = {{-0.9f, -0.3f, 1.4f}, {0.9f, -0.3f, 1.4f}, {-0.9f, -0.3f, -1.4f}, {0.9f, -0.3f, -1.4f}};
        for (const Vector3& c : corners) {
            GameObject* w = GameObject::Create("Wheel", &body->transform());
            w->transform().SetLocalPosition(c);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.35f;
            wheel->suspensionDistance = 0.3f;
            wheels.push_back(wheel);
        }
        world.AdvanceSeconds(1.5f);
    }
    // Motor torque goes to the rear wheels and steer to the front, while the brake acts on all
    // four. A call overwrites the three settings on the wheels, so passing zero releases what an
    // earlier call had set.
    void Drive(float motor, float brake, float steer, float seconds) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->motorTorque = i >= 2 ? motor : 0.0f;
            wheels[i]->brakeTorque = brake;
            wheels[i]->steerAngle = i < 2 ? steer : 0.0f;
        }
        world.AdvanceSeconds(seconds);
    }
    float Speed() const { return car->velocity().magnitude(); }
};

TEST_F(WheelTest, RestsOnItsSuspension) {
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        // The centre of mass lies midway between the corners, so each wheel carries a quarter of
        // the weight: 1200 * 9.81 / 4 = 2943.
        EXPECT_NEAR(hit.force, 1200.0f * 9.81f / 4.0f, 400.0f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, w->radius, 0.02f) << "the wheel centre sits a radius above the road";
    }
    EXPECT_LT(Speed(), 0.05f);
    EXPECT_GT(car->transform().position().y, 0.5f);
}

TEST_F(WheelTest, AcceleratesToSpeedThenStopsUnderBrakes) {
    Drive(1500.0f, 0.0f, 0.0f, 5.0f);
    EXPECT_GT(Speed(), 10.0f);
    EXPECT_GT(car->velocity().z, 0.0f) << "forward is +z";
    EXPECT_GT(wheels[2]->rpm(), 100.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);
    EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-2f);
    Drive(0.0f, 3000.0f, 0.0f, 4.0f);
    EXPECT_LT(Speed(), 0.1f);
    EXPECT_NEAR(wheels[2]->rpm(), 0.0f, 5.0f);
}

TEST_F(WheelTest, SteeringTurnsTheCar) {
    Drive(1200.0f, 0.0f, 0.0f, 2.0f);
    Drive(600.0f, 0.0f, 20.0f, 2.0f);
    EXPECT_GT(car->transform().eulerAngles().y, 10.0f);
    EXPECT_LT(car->transform().eulerAngles().y, 180.0f) << "positive steer turns right";
    EXPECT_GT(car->transform().up().y, 0.9f) << "and stays on its wheels";
}

TEST(WheelFrictionCurveTest, RisesToTheExtremumAndSettlesOnTheAsymptote) {
    WheelFrictionCurve c;  // 0.4 -> 1, 0.8 -> 0.5
    struct Case {
        float slip, value;
    };
    // Slip 0.6 is halfway from the peak to the asymptote, so its value is halfway from 1 to 0.5.
    // Past 0.8 the curve stays flat, and -0.2 gives the same as 0.2 because the sign of the slip
    // is ignored.
    const Case cases[] = {{0, 0}, {0.2f, 0.5f}, {0.4f, 1.0f}, {0.6f, 0.75f}, {0.8f, 0.5f}, {3.0f, 0.5f}, {-0.2f, 0.5f}};
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.slip), k.value, 1e-5f) << k.slip;
}

}  // namespace
}  // namespace engine
