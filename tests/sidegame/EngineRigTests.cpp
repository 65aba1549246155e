// The second first-person rig: its zoom state machine, its input at time scale 0 and its look limits.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "sidegame/FPSEngineCharacterController.h"
#include "sidegame/FPSEngineGun.h"
#include "sidegame/FPSEngineInputManager.h"
#include "sidegame/FPSEngineShooterController.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using namespace Sarvik::Hero;

// Builds one first-person rig per test and drives it through its real parts: slider changes reach
// the gun's zoom state, the mouse axis reaches the input manager's drag event, and direct calls
// push the look controller's pitch. SetUp wires these parts while the rig is inactive, then
// switches it on and steps one frame, so each test starts from a running rig. A zoom move takes
// time, so the zoom test advances the world's clock between its checks.
class EngineRigTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::ui::Slider* slider = nullptr;
    FPSEngineInputManager* input = nullptr;
    FPSEngineCharacterController* look = nullptr;
    FPSEngineGun* gun = nullptr;
    GameObject *normalHair = nullptr, *zoomedHair = nullptr;

    void SetUp() override {
        slider = GameObject::CreateWith<engine::ui::RectTransform>("Aim")->AddComponent<engine::ui::Slider>();
        slider->SetMaxValue(100.0f);
        GameObject* rig = GameObject::Create("EngineRig");
        // Keeping the rig inactive until the end of SetUp lets the slider, crosshairs, guns and
        // stands all be assigned before the components are switched on.
        rig->SetActive(false);
        input = rig->AddComponent<FPSEngineInputManager>();
        input->aimSlider = slider;
        look = rig->AddComponent<FPSEngineCharacterController>();
        look->minY = -30.0f;
        look->maxY = 40.0f;
        normalHair = GameObject::Create("Normal");
        zoomedHair = GameObject::Create("Zoomed");
        look->normalCrossHair = normalHair;
        look->zoomedCrossHair = zoomedHair;
        auto* shooter = rig->AddComponent<FPSEngineShooterController>();
        GameObject* gunGo = GameObject::Create("Gun", &rig->transform());
        // The gun starts hidden, so finding it active in the zoom test shows that the shooter's
        // selection turned it on.
        gunGo->SetActive(false);
        gun = gunGo->AddComponent<FPSEngineGun>();
        gun->gunViewCamera = GameObject::Create("GunCam")->AddComponent<engine::Camera>();
        GameObject* normal = GameObject::Create("NormalStand", &gunGo->transform());
        GameObject* zoomed = GameObject::Create("ZoomStand", &gunGo->transform());
        // The stands differ only by one unit of local z, so the camera's local z reads as zoom
        // progress: 0 at the normal stand, 1 at the zoomed one.
        zoomed->transform().SetLocalPosition({0, 0, 1});
        gun->normalCameraPosition = &normal->transform();
        gun->zoomCameraPosition = &zoomed->transform();
        gun->characterEngine = look;
        shooter->Guns = {gunGo};
        rig->SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(EngineRigTest, TheSliderZoomsInOnceAndOutOnceWhateverItsValues) {
    ASSERT_EQ(look->GetComponent<FPSEngineShooterController>()->currentGun.get(), gun);
    EXPECT_TRUE(gun->gameObject().activeSelf()) << "the selected gun shows";
    // GunCam was created without a parent, so the rig must have attached it. The local z values
    // read below are therefore in the same space as the two stands.
    EXPECT_EQ(gun->gunViewCamera->transform().parent(), &gun->transform());

    slider->SetValue(10.0f);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMING_IN);
    world.AdvanceSeconds(0.1f);
    // The move only has to be unfinished here. The value is a reference for the next reading and
    // is not compared with 0.5.
    const float halfway = gun->gunViewCamera->transform().localPosition().z;
    slider->SetValue(40.0f);  // still zooming in: no new move
    world.AdvanceSeconds(0.05f);
    EXPECT_GT(gun->gunViewCamera->transform().localPosition().z, halfway);
    // This makes 0.35 s since the zoom began, by which time the move must have finished.
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMED_IN);
    EXPECT_FALSE(gun->gunViewCamera->enabled()) << "zoomed in, the gun camera is off";
    EXPECT_TRUE(zoomedHair->activeSelf());
    EXPECT_FALSE(normalHair->activeSelf());
    EXPECT_NEAR(gun->gunViewCamera->transform().localPosition().z, 1.0f, 1e-3f);
    slider->SetValue(70.0f);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMED_IN);

    // Only the return to zero starts the way out. The gun camera and the normal crosshair must be
    // back at once, before the camera has travelled.
    slider->SetValue(0.0f);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMING_OUT);
    EXPECT_TRUE(gun->gunViewCamera->enabled());
    EXPECT_TRUE(normalHair->activeSelf());
    gun->CameraToZoom(false);  // already zooming out: ignored
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMING_OUT);
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMED_OUT);
    EXPECT_NEAR(gun->gunViewCamera->transform().localPosition().z, 0.0f, 1e-3f);
    gun->CameraToZoom(false);
    EXPECT_EQ(gun->gunnCurrentState, GunsStates::ZOOMED_OUT) << "zoomed out already: ignored";
}

TEST_F(EngineRigTest, NoDragEventIsRaisedWhilePaused) {
    int drags = 0;
    input->mouseInputEvent.AddListener([&drags](engine::Vector2) { ++drags; });
    world.SetAxis("Mouse X", 1.0f);
    world.StepFrames(3);
    EXPECT_EQ(drags, 3);
    EXPECT_TRUE(input->useInput);
    // The axis stays at 1 through the pause, so the unchanged count comes from time scale 0 and
    // not from a mouse at rest.
    engine::Time::SetTimeScale(0.0f);
    world.StepFrames(3);
    EXPECT_EQ(drags, 3);
    EXPECT_FALSE(input->useInput);
    // The time scale is set through a static call and not on the world object, so it is put back
    // by hand along with the axis.
    engine::Time::SetTimeScale(1.0f);
    world.SetAxis("Mouse X", 0.0f);
}

TEST_F(EngineRigTest, ThePitchStaysInsideItsLimitsHoweverFarTheDrag) {
    for (int i = 0; i < 50; ++i) look->CameraMovement({0.0f, 10.0f});
    EXPECT_FLOAT_EQ(look->rotationY, 40.0f);
    // The pull down equals the push up. A pitch clamped only when shown would come back to 0 here;
    // reaching -30 proves that the stored value itself stops at the limit.
    for (int i = 0; i < 50; ++i) look->CameraMovement({0.0f, -10.0f});
    EXPECT_FLOAT_EQ(look->rotationY, -30.0f);
    // A whole turn is taken off before the limits apply: -370 becomes -10 and 365 becomes 5.
    // Clamping alone would give -30 and 40 for those two, while -400 and 400 end on a limit either
    // way.
    const struct {
        float angle, expect;
    } cases[] = {{-400.0f, -30.0f}, {400.0f, 40.0f}, {20.0f, 20.0f}, {-370.0f, -10.0f}, {365.0f, 5.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FPSEngineCharacterController::ClampAngle(c.angle, -30.0f, 40.0f), c.expect) << c.angle;
}

}  // namespace
