// The hero's own ground abilities, animator and camera, on a ground box: turning and sprinting, slopes,
// jumps, pushing into people and cars, and strafing while aiming.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTypes.h"
#include "hero/EventManager.h"
#include "hero/ShooterAbility.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroOnFootKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using herotest::OnFoot;

// Records the hero after each physics step (it runs after the input reader, which was added before it).
class StepProbe : public engine::MonoBehaviour {
public:
    // One physics step's view of the hero. Take-off speed and the first turn last a single step,
    // so reading them after a longer advance would miss them.
    struct Sample {
        float yaw;
        float moveAmount;
        Vector3 velocity;
        bool grounded;
    };
    // Must be filled in before the world steps again, because FixedUpdate reads through it without
    // a check. SetUp assigns it right after adding the component.
    OnFoot hero;
    std::vector<Sample> samples;
    void FixedUpdate() override {
        samples.push_back({hero.t().eulerAngles().y, hero.free->moveAmount, hero.body->velocity(),
                           hero.controller->isGrounded});
    }
};

// Heading of a vector on the ground, with 0 along +Z and 90 along +X, which is why x comes first:
// (1, 0, 0) gives Atan2(1, 0) = 90 degrees. The height is ignored.
float YawOf(const Vector3& v) { return engine::Mathf::Atan2(v.x, v.z) * engine::Mathf::Rad2Deg; }

// The smallest difference between two headings, in degrees.
float AngleBetween(float a, float b) { return std::fabs(engine::Mathf::DeltaAngle(a, b)); }

class GroundMovementTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order of declaration: the ground and the
    // hero are created by the initialisers below and need the world to exist. It is also destroyed
    // after them.
    engine::testing::World world;
    GameObject* ground = herotest::Ground();
    OnFoot hero = herotest::SpawnHero();
    StepProbe* probe = nullptr;

    void SetUp() override {
        ASSERT_TRUE(hero.hero);
        probe = hero.hero->AddComponent<StepProbe>();
        probe->hero = hero;
        world.AdvanceSeconds(0.3f);  // settles on the ground
    }
    // Turns the view to a yaw at once (the look-at object follows within the frame).
    void LookAlong(float yaw) {
        // Sets the camera's yaw directly instead of feeding mouse input, so the angle is exact and
        // does not depend on sensitivity.
        hero.camera->mouseX = yaw;
        world.StepFrames(1);
    }
    // A virtual button held down from the next frame on, until Release.
    static void Hold(const char* button) { engine::InputInjector::ButtonDown(button); }
    static void Release(const char* button) { engine::InputInjector::ButtonUp(button); }
};

TEST_F(GroundMovementTest, SprintWithTheStickReleasedRunsAlongTheCameraTurningFasterWithItsEffect) {
    GameObject* effect = GameObject::Create("SprintEffect");
    effect->SetActive(false);
    hero.free->sprintParticles = effect;
    LookAlong(90.0f);
    // The turn computed below starts from heading 0, so the test first makes sure that turning the
    // camera alone has not turned the hero.
    ASSERT_LT(AngleBetween(hero.t().eulerAngles().y, 0.0f), 1.0f);
    // Drops the samples from settling, so that index 0 is the first step of this test.
    probe->samples.clear();

    Hold("Sprint");
    world.AdvanceSeconds(0.1f);
    ASSERT_GE(probe->samples.size(), 2u);
    // The first step turns 15/s * 0.02 s = 0.3 of the way from 0 to 90 degrees (8/s would give 0.16).
    const float first = probe->samples[1].yaw;
    EXPECT_NEAR(first, 27.0f, 1.0f);
    EXPECT_FLOAT_EQ(probe->samples.back().moveAmount, 2.5f);
    EXPECT_TRUE(effect->activeSelf()) << "the sprint effect shows while moveAmount is above 1";

    world.AdvanceSeconds(2.0f);
    // After 2 s the turn and the speed have levelled out, so these are steady values, unlike the
    // single step measured above.
    const Vector3 v = hero.flatVelocity();
    EXPECT_LT(AngleBetween(hero.t().eulerAngles().y, 90.0f), 1.0f);
    EXPECT_LT(AngleBetween(YawOf(v), 90.0f), 2.0f) << "runs along the camera";
    EXPECT_NEAR(v.magnitude(), 6.0f, 0.3f) << "at the sprint animation's speed";
    EXPECT_NEAR(hero.body->velocity().y, 0.0f, 0.2f);

    Release("Sprint");
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(effect->activeSelf()) << "and hides when the sprint ends";
}

TEST_F(GroundMovementTest, WalkingTurnsAtTheNormalSpeedAndStandingStillStops) {
    LookAlong(90.0f);
    probe->samples.clear();
    world.SetAxis("Vertical", 1.0f);
    world.AdvanceSeconds(0.05f);
    ASSERT_GE(probe->samples.size(), 2u);
    const float turned = probe->samples[1].yaw - probe->samples[0].yaw;
    // The turn is a share of the angle still left: from heading 0 that is 90 * 8 * 0.02 = 14.4
    // degrees in one step. Taking the start from the first sample keeps this right if he is not at
    // exactly 0.
    EXPECT_NEAR(turned, (90.0f - probe->samples[0].yaw) * 8.0f * 0.02f, 1.0f);
    world.AdvanceSeconds(2.0f);
    EXPECT_NEAR(hero.flatVelocity().magnitude(), 3.5f, 0.3f) << "the run at full stick";
    world.SetAxis("Vertical", 0.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_LT(hero.flatVelocity().magnitude(), 0.1f);
}

TEST_F(GroundMovementTest, OnASlopeTheHeadingIsTheStickDirectionProjectedOntoTheSlopeThenFlattened) {
    // A 20 degree ramp falling toward +X, and a camera looking steeply down along +Z.
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    // The tilt gives the ramp a normal of about (0.34, 0.94, 0), since sin 20 is 0.34, which is
    // why a normal.x above 0.2 below proves that he stands on the ramp and not on the flat ground.
    ramp->transform().SetPositionAndRotation({0.0f, 20.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, -20.0f));
    hero.body->SetPosition({0.0f, 21.0f, 0.0f});
    hero.camera->mouseY = 70.0f;
    // The upper pitch limit is raised to 80 to leave room for the 70 set above.
    hero.camera->yMaxLimit = 80.0f;
    world.AdvanceSeconds(0.5f);
    ASSERT_TRUE(hero.controller->isGrounded);
    const Vector3 normal = hero.controller->groundNormal;
    ASSERT_GT(normal.x, 0.2f) << "the ray found the slope";

    world.SetAxis("Vertical", 0.3f);
    world.AdvanceSeconds(0.1f);
    // Taken while the stick is held, from the same camera direction and input the movement uses.
    // With the camera 70 degrees down, forward is about (0, -0.94, 0.34). Projected onto the slope
    // it becomes about (0.30, -0.11, 0.34), and flattened it has a heading near 41 degrees,
    // whereas the camera alone would give 0. The stick's 0.3 scales the vector but leaves the
    // heading as it is.
    const Vector3 along = hero.camera->transform().forward() * hero.controller->actualInput.vertical;
    Vector3 expected = Vector3::ProjectOnPlane(along, normal);
    expected.y = 0.0f;
    world.AdvanceSeconds(2.0f);
    const float flat = YawOf({along.x, 0.0f, along.z});
    EXPECT_LT(AngleBetween(hero.t().eulerAngles().y, YawOf(expected)), 3.0f);
    EXPECT_GT(AngleBetween(YawOf(expected), flat), 20.0f) << "the slope turns the heading downhill";
}

TEST_F(GroundMovementTest, AJumpWhileSprintingKeepsHorizontalSpeedSetsSixUpAndIsAnnouncedOnce) {
    int jumps = 0;
    auto sub = QRV::EventManager::onJumpStarted.Subscribe([&] { ++jumps; });
    std::vector<bool> groundedReports;
    auto grounded = QRV::CheckGrounded::onGroundedEvent.Subscribe([&](bool g) { groundedReports.push_back(g); });
    Hold("Sprint");
    world.AdvanceSeconds(2.0f);
    // The speed just before the jump is the reference for the take-off sample, so the test asks
    // that speed be kept rather than that it match a fixed figure.
    const float runSpeed = hero.flatVelocity().magnitude();
    ASSERT_GT(runSpeed, 5.0f);
    probe->samples.clear();

    world.PressButton("Jump");
    world.AdvanceSeconds(0.1f);
    ASSERT_EQ(jumps, 1);
    // Looks for the first step with a clear upward speed. The frame that reads the button and the
    // step that acts on it need not be the first sample.
    std::size_t takeOff = 0;
    while (takeOff < probe->samples.size() && probe->samples[takeOff].velocity.y < 1.0f) ++takeOff;
    // Guards the index below: without a take-off the search ends one past the last sample.
    ASSERT_LT(takeOff, probe->samples.size());
    const StepProbe::Sample& s = probe->samples[takeOff];
    EXPECT_FLOAT_EQ(s.velocity.y, 6.0f) << "set at once, before gravity acts";
    EXPECT_NEAR(Vector3(s.velocity.x, 0.0f, s.velocity.z).magnitude(), runSpeed, 0.3f);
    EXPECT_FALSE(s.grounded);
    // The jump shortens the ground ray to 0.1 m; the airborne ability, later in the same step, makes it 0.01 m
    // while he rises.
    EXPECT_FLOAT_EQ(hero.controller->groundCheckDistance, 0.01f);

    ASSERT_FALSE(groundedReports.empty());
    EXPECT_FALSE(groundedReports.back()) << "the grounding check reports every step, airborne now";
    world.PressButton("Jump");  // in the air: no second take-off
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(jumps, 1);
    // A rise at 6 m/s reaches about 1.6 m after 0.4 s under normal gravity, so 0.8 m is a loose
    // bound that only a real jump meets.
    EXPECT_GT(hero.t().position().y, 0.8f);
    EXPECT_GT(hero.flatVelocity().magnitude(), 5.0f) << "the air keeps the run's speed";

    // On level ground a jump at 6 m/s lasts about 2 * 6 / 9.81 = 1.2 s. With the 0.4 s already
    // gone, 1.6 s have passed by the check, which leaves time to land.
    world.AdvanceSeconds(1.2f);
    EXPECT_TRUE(hero.controller->isGrounded) << "lands";
    EXPECT_TRUE(groundedReports.back());
    world.AdvanceSeconds(0.4f);
    EXPECT_GT(hero.flatVelocity().magnitude(), 5.0f) << "the landing runs straight on into the sprint";
    EXPECT_NEAR(hero.t().position().y, 0.0f, 0.05f);
    world.PressButton("Jump");
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(jumps, 2) << "and can jump again";
}

TEST_F(GroundMovementTest, PushingIntoPeopleAndCarsFreezesHeightButStandingAgainstThemDoesNot) {
    struct Case {
        const char* tag;
        bool freezes;
    };
    // Read from the body and then checked, so the later comparisons rest on a known state:
    // rotation frozen and height free.
    const int defaults = hero.body->constraints();
    ASSERT_EQ(defaults, engine::FreezeRotation);
    float z = 3.0f;
    for (const Case c : {Case{"NPC", true}, Case{"TrafficCar", true}, Case{"Enemy", true}, Case{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject* obstacle = GameObject::Create("Obstacle");
        obstacle->SetTag(c.tag);
        obstacle->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
        // Placed relative to where he stands now, because each case walks him further forward. The
        // centre is 3 m ahead and the box 0.5 m thick, so he meets its face within 2.75 m, which
        // 1.5 s at up to 3.5 m/s covers easily.
        obstacle->transform().SetPosition({hero.t().position().x, 1.0f, hero.t().position().z + z});
        world.SetAxis("Vertical", 1.0f);
        world.AdvanceSeconds(1.5f);
        // Read while the stick still pushes into the obstacle. The untagged box is just as solid,
        // so it shows that the tag and not the contact brings on the freeze.
        EXPECT_EQ(hero.body->constraints(),
                  c.freezes ? (engine::FreezePositionY | engine::FreezeRotation) : defaults);
        world.SetAxis("Vertical", 0.0f);
        world.AdvanceSeconds(0.5f);
        EXPECT_EQ(hero.body->constraints(), defaults) << "standing against it restores the body";
        // Removed at once, so that the next case does not start against the old obstacle.
        engine::DestroyImmediate(obstacle);
        world.AdvanceSeconds(0.2f);
    }
}

TEST_F(GroundMovementTest, AimingFacesTheCameraAndMovesByTheStrafeMotionUntilReleased) {
    LookAlong(90.0f);
    hero.camera->xMouseSensitivity = 0.0f;  // the side stick would turn the camera too
    // The aim flag is set by hand here; the unarmed shooter would clear it every step.
    hero.hero->GetComponent<QRV::ShooterAbility>()->isAbilityActive = false;
    hero.controller->isAiming = true;
    // Pure side input is what tells the two modes apart: strafing keeps him facing 90 degrees,
    // while normal movement would turn him to 180, the direction of the stick.
    world.SetAxis("Horizontal", 1.0f);
    world.AdvanceSeconds(1.5f);
    EXPECT_TRUE(hero.controller->isStrafing);
    EXPECT_LT(AngleBetween(hero.t().eulerAngles().y, 90.0f), 2.0f) << "faces the camera, not the stick";
    const Vector3 v = hero.flatVelocity();
    EXPECT_LT(AngleBetween(YawOf(v), 180.0f), 5.0f) << "side-steps to the camera's right (-Z here)";
    EXPECT_NEAR(v.magnitude(), 2.0f, 0.2f) << "at the strafe motion's side speed";

    // The stick stays pushed to the side, so letting go of the aim is the only change, and the
    // same input now turns him instead of side-stepping.
    hero.controller->isAiming = false;
    world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(hero.controller->isStrafing);
    EXPECT_LT(AngleBetween(hero.t().eulerAngles().y, 180.0f), 3.0f) << "turns back toward the stick direction";
}

}  // namespace
