#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"
#include "hero/TaviroCamera.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using herotest::BuildHero;

class RecordingCamera : public QRV::TaviroCamera {
public:
    void RotateCamera(float x, float y, float h, float v, float rightLeft) override {
        calls.push_back({x, y, h, v, rightLeft});
    }
    std::vector<std::array<float, 5>> calls;
};

int StepsWith(const herotest::RecordingAbility& a, bool QRV::InputModel::*flag) {
    int n = 0;
    for (const auto& m : a.seen) n += (m.*flag) ? 1 : 0;
    return n;
}

// Whatever the phase of the press against the physics steps (some frames have none), it reaches exactly one
// physics step: the first one after the frame it was pressed in.
TEST(CharacterInputTest, APressReachesExactlyOnePhysicsStepWhateverItsPhaseAgainstTheSteps) {
    struct Button {
        const char* name;
        bool QRV::InputModel::*flag;
    };
    const Button buttons[] = {{"Jump", &QRV::InputModel::jumpInput},
                              {"Rope", &QRV::InputModel::ropeInput},
                              {"SuperKick", &QRV::InputModel::superKickInput},
                              {"ChangeCloth", &QRV::InputModel::changeClothInput},
                              {"FireTorch", &QRV::InputModel::fireTorchInput},
                              {"FireThrow", &QRV::InputModel::fireBallThrowInput},
                              {"Tornado", &QRV::InputModel::tornadoInput},
                              {"FlyingInput", &QRV::InputModel::flyingInput}};
    for (const Button& b : buttons)
        for (int phase = 0; phase < 6; ++phase) {
            engine::testing::World world;
            auto hero = BuildHero({"probe"}, nullptr);
            world.StepFrames(1 + phase);
            auto* probe = hero.abilities[0];
            world.PressButton(b.name);  // down in this frame, up in the next
            const std::size_t stepsBefore = probe->seen.size();
            world.StepFrames(4);
            ASSERT_GT(probe->seen.size(), stepsBefore);
            EXPECT_EQ(StepsWith(*probe, b.flag), 1) << b.name << " phase " << phase;
            EXPECT_TRUE(probe->seen[stepsBefore].*b.flag) << b.name << " phase " << phase << ": the next step";
        }
}

TEST(CharacterInputTest, SprintRunsForwardAlongTheCameraUnlessFireIsHeld) {
    struct Case {
        bool fire;
        float joystick;
        float expectedVertical;
    };
    for (const Case c : {Case{false, 0.0f, 1.0f}, Case{true, 0.0f, 0.0f}, Case{true, 0.4f, 0.4f}}) {
        engine::testing::World world;
        auto hero = BuildHero({"probe"}, nullptr);
        hero.camera->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // looking along +X
        world.StepFrames(1);
        world.SetAxis("Vertical", c.joystick);
        engine::VirtualInput::SetButtonDown("Sprint");
        if (c.fire) engine::VirtualInput::SetButtonDown("Fire1");
        world.StepFrames(4);
        const QRV::InputModel& m = hero.abilities[0]->seen.back();
        EXPECT_TRUE(m.sprintInput);
        EXPECT_EQ(m.fireInput, c.fire);
        EXPECT_NEAR(m.vertical, c.expectedVertical, 1e-5f) << "fire " << c.fire;
        EXPECT_NEAR(m.freeMoveDirection.x, c.expectedVertical, 1e-5f);
        EXPECT_NEAR(m.freeMoveDirection.z, 0.0f, 1e-5f);
        EXPECT_NEAR(m.strafeMoveDirection.x, 1.0f, 1e-5f) << "strafe direction is the camera forward";
    }
}

TEST(CharacterInputTest, TheRecordCarriesAxesAndMoveAmountIsCapped) {
    engine::testing::World world;
    auto hero = BuildHero({"probe"}, nullptr);
    world.StepFrames(1);
    world.SetAxis("Horizontal", 0.8f);
    world.SetAxis("Vertical", -0.6f);
    world.SetAxis("UpDown", 0.3f);
    world.SetAxis("RightLeft", -0.2f);
    engine::VirtualInput::SetButtonDown("LazerEye");
    world.StepFrames(4);
    const QRV::InputModel& m = hero.abilities[0]->seen.back();
    EXPECT_FLOAT_EQ(m.horizontal, 0.8f);
    EXPECT_FLOAT_EQ(m.vertical, -0.6f);
    EXPECT_FLOAT_EQ(m.upDown, 0.3f);
    EXPECT_FLOAT_EQ(m.leftRight, -0.2f);
    EXPECT_TRUE(m.lazerAttack);
    EXPECT_FLOAT_EQ(m.MoveAmount(), 1.0f);
    EXPECT_NEAR(m.freeMoveDirection.x, 0.8f, 1e-5f) << "not normalised";
    EXPECT_NEAR(m.freeMoveDirection.z, -0.6f, 1e-5f);
}

TEST(CharacterInputTest, DuringFlightTheCameraGetsTheSideAxisTimesFive) {
    for (const bool flying : {false, true}) {
        engine::testing::World world;
        auto hero = BuildHero({"probe"}, nullptr);
        auto* cam = hero.camera->AddComponent<RecordingCamera>();
        hero.input->taviroCamera = cam;
        world.StepFrames(1);
        hero.controller->isFlying = flying;
        world.SetAxis("RightLeft", 0.5f);
        world.SetAxis("Mouse X", 0.25f);
        world.StepFrames(4);
        ASSERT_FALSE(cam->calls.empty());
        EXPECT_FLOAT_EQ(cam->calls.back()[0], 0.25f);
        EXPECT_FLOAT_EQ(cam->calls.back()[4], flying ? 2.5f : 0.5f) << "flying " << flying;
        EXPECT_FLOAT_EQ(hero.abilities[0]->seen.back().leftRight, 0.5f) << "the abilities see the raw axis";
    }
}

}  // namespace
