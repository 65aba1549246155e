// The vehicle sample set: the chase camera's pose, the paraglider switch and the camera-target follower.
#include <gtest/gtest.h>

#include "city/VehicleSamples.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Sets up small scenes by hand, steps a frame and compares the result with values worked out from
// the inputs. The camera test checks position and view direction against the car's pose. The
// paraglider test changes a motor's speed between frames and reads an animator flag, then checks
// that the tracker hands the camera target either the driver or his vehicle. Results are read only
// after a frame has passed, since the components do their work in the frame update.
TEST(CarCamera, SitsBehindAndAboveTheCarLookingAhead) {
    engine::testing::World world;
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPositionAndRotation({10, 1, 5}, engine::Quaternion::Euler(0, 90, 0));  // facing +x
    auto* cam = GameObject::Create("Cam")->AddComponent<CarCamera>();
    cam->cameraTarget = &car->transform();
    cam->cameraDistance = 6.0f;
    cam->cameraHeight = 2.5f;
    cam->targetOffset = 4.0f;
    world.StepFrames(1);
    const Vector3 at = cam->transform().position();
    // With the car at (10, 1, 5) facing +x, 6 units behind gives x = 10 - 6 = 4 and 2.5 above
    // gives y = 1 + 2.5 = 3.5, while z stays 5.
    EXPECT_NEAR(at.x, 4.0f, 1e-3f);
    EXPECT_NEAR(at.y, 3.5f, 1e-3f);
    EXPECT_NEAR(at.z, 5.0f, 1e-3f);
    // The camera aims 4 units ahead of the car at the car's own height, which is (10 + 4, 1, 5).
    const Vector3 look = (Vector3(14, 1, 5) - at).normalized();
    EXPECT_NEAR(Vector3::Distance(cam->transform().forward(), look), 0.0f, 1e-3f);
}

// The smallest controller the test needs: it declares the "Rise" flag that is read back below, and
// one looping state.
constexpr const char* kGlider = R"({
  "parameters": [{"name": "Rise", "type": "bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Glide", "length": 1.0, "loop": true}]}]
})";

TEST(Paraglider, RisesOnlyAboveFiveAndTrackerFollowsTheSeat) {
    engine::testing::World world;
    GameObject* kart = GameObject::Create("Kart");
    auto* motor = kart->AddComponent<SampleCarMotor>();
    auto* animator = kart->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(kGlider, "inline"));
    kart->AddComponent<Paraglider>()->paraglider = animator;
    GameObject* driver = GameObject::Create("Driver");
    auto* seated = driver->AddComponent<SampleSeatedCharacter>();
    auto* camTarget = GameObject::Create("CamTarget")->AddComponent<SampleCameraTarget>();
    auto* tracker = GameObject::Create("Tracker")->AddComponent<PlayerTracker>();
    tracker->camTarget = camTarget;
    tracker->playerController = seated;
    // 5.0 lies on the limit and must not raise the glider, 5.5 must, and 3.0 shows that the flag
    // is cleared again when the speed drops.
    for (float speed : {5.0f, 5.5f, 3.0f}) {
        motor->speed = speed;
        world.StepFrames(1);
        EXPECT_EQ(animator->GetBool("Rise"), speed > 5.0f) << speed;
    }
    // No vehicle has been set so far, so the camera follows the driver himself.
    EXPECT_EQ(camTarget->target.get(), &driver->transform());
    seated->vehicle = &kart->transform();
    world.StepFrames(1);
    EXPECT_EQ(camTarget->target.get(), &kart->transform());
}

}  // namespace
