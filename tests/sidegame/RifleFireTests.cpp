// The rifle's fire gates on the fixed 1/60 s test clock: no shot without the scope, the paced automatic fire
// of sub-mode 3, firing on release elsewhere, the empty magazine and its reload, and the zoom label.
#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/core/Time.h"
#include "tests/engine/testing/World.h"
#include "sidegame/AutoFireUIHandler.h"
#include "sidegame/DataManager.h"
#include "sidegame/FPSTargetAutoFire.h"
#include "tests/sidegame/RifleRig.h"

namespace {

using namespace rifle_test;
using engine::InputInjector;

// Plays button presses and slider moves into a complete rifle rig and reads back shots,
// ammunition, icons and zoom state. The slider raises the scope, and the scope decides whether a
// request to fire counts; the sub-mode decides whether holding or releasing the button makes that
// request. Timing is counted in frames of the test clock, so the order and number of steps in each
// test matter.
class RifleFireTest : public ::testing::Test {
protected:
    engine::testing::World world;

    // Fire1 pressed for one frame and released on the next.
    void Click() {
        // Press and release need a frame each, or the rig would never see the button down. A click
        // therefore uses 2/60 s, about 0.033 s, of the clock.
        InputInjector::ButtonDown("Fire1");
        world.StepFrames(1);
        InputInjector::ButtonUp("Fire1");
        world.StepFrames(1);
    }
};

class RifleNoScopeTest : public RifleFireTest, public ::testing::WithParamInterface<int> {};

TEST_P(RifleNoScopeTest, WithTheSliderAtZeroNeitherTheButtonNorAutoFireShoots) {
    const int subMode = GetParam();
    Rig rig(subMode);
    world.StepFrames(1);
    InputInjector::ButtonDown("Fire1");
    world.StepFrames(10);
    InputInjector::ButtonUp("Fire1");
    world.StepFrames(2);
    // Calling it directly needs neither a target nor the stored switch, so the scope is the only
    // gate left to stop the shot.
    rig.input->MarrOye();  // what automatic fire calls
    EXPECT_EQ(rig.input->shotsFired, 0);
    EXPECT_EQ(rig.gun->AmmoIn, subMode == 3 ? 50 : 30);
    // No frame is stepped before the next request, so the slider must raise the scope at once.
    rig.slider->SetValue(10.0f);
    rig.input->MarrOye();
    EXPECT_EQ(rig.input->shotsFired, 1) << "with the scope up the same request fires";
}

INSTANTIATE_TEST_SUITE_P(SubModes, RifleNoScopeTest, ::testing::Values(2, 3),
                         [](const auto& p) { return "SubMode" + std::to_string(p.param); });

TEST_F(RifleFireTest, SubModeThreeHoldingFireShootsAtMostEveryTenthOfASecond) {
    Rig rig(3);
    world.StepFrames(1);
    rig.slider->SetValue(20.0f);
    InputInjector::ButtonDown("Fire1");
    // At 0.1 s a shot is due every 6 frames, which gives 10 in 60 frames. If rounding in the
    // summed frame times stretches each gap to 7 frames, 9 still fit, hence the lower bound.
    world.StepFrames(60);  // one second of real time
    InputInjector::ButtonUp("Fire1");
    EXPECT_GE(rig.input->shotsFired, 9);
    EXPECT_LE(rig.input->shotsFired, 10);
    EXPECT_EQ(rig.gun->AmmoIn, 50 - rig.input->shotsFired);
}

TEST_F(RifleFireTest, OtherSubModesFireOnReleaseAtMostOncePerFireRate) {
    Rig rig(2);
    world.StepFrames(1);
    rig.slider->SetValue(20.0f);
    InputInjector::ButtonDown("Fire1");
    world.StepFrames(30);
    EXPECT_EQ(rig.input->shotsFired, 0) << "holding does not fire";
    InputInjector::ButtonUp("Fire1");
    world.StepFrames(1);
    EXPECT_EQ(rig.input->shotsFired, 1);
    Click();  // within the 0.2 s fire rate
    EXPECT_EQ(rig.input->shotsFired, 1);
    world.AdvanceSeconds(0.25f);
    Click();
    EXPECT_EQ(rig.input->shotsFired, 2);
}

TEST_F(RifleFireTest, AnEmptyMagazineHidesTheIconsUnzoomsAndReloadsAfterTwoPointTwoSeconds) {
    Rig rig(2);
    world.StepFrames(1);
    rig.slider->SetValue(20.0f);
    EXPECT_EQ(rig.VisibleIcons(), 30);
    for (int shot = 0; shot < 30; ++shot) {
        Click();
        // Longer than the 0.2 s fire rate, so none of the 30 clicks is swallowed.
        world.AdvanceSeconds(0.25f);
        if (shot < 29) {
            ASSERT_EQ(rig.gun->AmmoIn, 29 - shot) << "shot " << shot;
        }
    }
    EXPECT_EQ(rig.input->shotsFired, 30);
    // The 30th shot left it empty; 0.25 s later the icons are hidden and nothing fires.
    EXPECT_TRUE(rig.input->isFiringBullet);
    EXPECT_EQ(rig.VisibleIcons(), 0);
    EXPECT_TRUE(rig.gun->Zooming);
    Click();
    EXPECT_EQ(rig.input->shotsFired, 30);

    // The click above used 0.033 s, so about 0.25 + 0.033 + 0.3 = 0.58 s have passed since the
    // last shot, beyond the 0.5 s at which the reload starts.
    world.AdvanceSeconds(0.3f);  // 0.5 s after the last shot
    EXPECT_TRUE(rig.input->isReloading);
    EXPECT_FALSE(rig.gun->Zooming);
    EXPECT_EQ(rig.gun->AmmoIn, 30) << "the magazine is full at once";

    // Counted from the reload's start at 0.5 s, this reaches about 2.18 s, just short of 2.2. The
    // next 0.15 s carries it past.
    world.AdvanceSeconds(2.1f);
    EXPECT_TRUE(rig.input->isReloading) << "not before 2.2 s";
    world.AdvanceSeconds(0.15f);
    EXPECT_FALSE(rig.input->isReloading);
    EXPECT_FALSE(rig.input->isFiringBullet);
    EXPECT_TRUE(rig.gun->Zooming) << "the slider is still up, so the scope comes back";
    EXPECT_EQ(rig.VisibleIcons(), 30);
    Click();
    EXPECT_EQ(rig.input->shotsFired, 31);
    EXPECT_EQ(rig.gun->AmmoIn, 29);
}

TEST_F(RifleFireTest, TheZoomLabelFollowsTheSliderAndKeepsThreeXAboveFifty) {
    Rig rig(2);
    world.StepFrames(1);
    EXPECT_EQ(rig.label->text, "0X");
    // The order matters because 60 leaves the label as it was: after 50 it still reads 3X, after 0
    // it still reads 0X. The pair 15 and 16 marks the step from 1X to 2X.
    const std::pair<float, const char*> steps[] = {{15, "1X"}, {16, "2X"}, {25, "2X"}, {50, "3X"}, {60, "3X"},
                                                    {0, "0X"}, {60, "0X"}};
    for (const auto& [value, label] : steps) {
        rig.slider->SetValue(value);
        EXPECT_EQ(rig.label->text, label) << value;
    }
    // The last step left the slider at 60, so the scope is up even though the label reads 0X.
    EXPECT_TRUE(rig.gun->Zooming);
    EXPECT_FALSE(rig.input->normal->gameObject().activeSelf()) << "the scope replaces the crosshair";
    EXPECT_TRUE(rig.input->img->gameObject().activeSelf());
}

// Automatic fire needs sub-mode 3, the stored switch on and a target under the crosshair; the switch's tick
// follows the stored value.
TEST_F(RifleFireTest, AutoFireShootsOnlyWithTheSwitchOnAndATargetInTheCrosshair) {
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    data->selectedMode = 3;
    Rig rig(3);
    auto* autoFire = rig.root->AddComponent<FPSTargetAutoFire>();
    autoFire->cam = rig.gun->NormalCamera;
    autoFire->inputController = rig.input;
    engine::GameObject* tick = engine::GameObject::Create("Tick");
    auto* toggle = engine::GameObject::Create("Switch")->AddComponent<AutoFireUIHandler>();
    toggle->tickUI = tick;
    world.StepFrames(2);
    rig.slider->SetValue(20.0f);
    // Compared before the test writes the switch, so it holds whichever value was stored.
    EXPECT_EQ(tick->activeSelf(), DataManager::IsAutoFire());
    // Starting from a known off state makes the first OnClick below turn the switch on and the
    // second turn it off.
    DataManager::UpdatAutoFire(0);
    Target(CivilianType::ENEMEY, 5000, "Enemy", false, 4.0f);  // near enough to stay in view through the kick
    world.StepFrames(30);
    EXPECT_EQ(rig.input->shotsFired, 0) << "a target, but the switch is off";
    // Lowers the scope, so that the next 30 frames have the switch and the target but no zoom.
    rig.input->DoNotZoom();
    toggle->OnClick();
    EXPECT_TRUE(DataManager::IsAutoFire());
    EXPECT_TRUE(tick->activeSelf());
    world.StepFrames(30);
    EXPECT_EQ(rig.input->shotsFired, 0) << "the switch is on, but the scope is down";
    rig.slider->SetValue(20.0f);
    world.StepFrames(30);
    EXPECT_GE(rig.input->shotsFired, 4) << "paced by the 0.1 s fire delay";
    toggle->OnClick();
    EXPECT_FALSE(tick->activeSelf());
    // Taken after the switch goes off, so a single later shot would break the comparison.
    const int shots = rig.input->shotsFired;
    world.StepFrames(30);
    EXPECT_EQ(rig.input->shotsFired, shots);
}

}  // namespace
