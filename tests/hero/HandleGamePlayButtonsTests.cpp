/*
 * Checks which on-screen buttons are shown for what lies ahead of the camera and for what the hero
 * is doing. A table of cases places a tagged box at some distance, writes the state flags straight
 * into the hero's controller, steps a frame and compares the active state of the three buttons. A
 * separate test puts the hero himself between the camera and the building, which the table avoids
 * by placing him far away.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "hero/HandleGamePlayButtons.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

// One row of the table. The tag matters only when there is a target, and expectRope is the one
// result written out, as the other two buttons follow from the flags.
struct RopeCase {
    const char* name;
    float targetDistance;  // 0: nothing ahead (the sky)
    const char* tag;
    bool grounded;
    bool customAction, flying, tornado;
    bool expectRope;
};

class RopeButtonTest : public ::testing::TestWithParam<RopeCase> {};

TEST_P(RopeButtonTest, TheRopeButtonShowsForTargetsInReachUnlessAPowerOwnsTheHero) {
    const RopeCase& c = GetParam();
    engine::testing::World world;
    if (c.targetDistance > 0) {
        auto* target = engine::GameObject::Create("Target");
        target->SetTag(c.tag);
        target->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 2});
        target->transform().SetPosition({0, 1, c.targetDistance});
    }
    // Stands him 1000 m behind the camera, so his own collider cannot come between it and the
    // target.
    auto hero = herotest::BuildHero({}, nullptr, false, false, {0, 1, -1000});
    auto* rope = engine::GameObject::Create("RopeButton");
    auto* ability = engine::GameObject::Create("AbilityButton");
    auto* flight = engine::GameObject::Create("FlyButton");
    auto* buttons = hero.root->AddComponent<QRV::HandleGamePlayButtons>();
    buttons->ropeButton = rope;
    buttons->abilitiesButtons = {ability};
    buttons->flyingButton = {flight};
    buttons->camera = engine::GameObject::Create("Cam");
    buttons->camera->transform().SetPosition({0, 1, 0});
    // The flags are written only after these frames, since the hero's own components may set them
    // while they start. The single frame that follows lets the buttons react.
    world.StepFrames(2);
    auto& ctl = *hero.controller;
    ctl.isGrounded = c.grounded;
    ctl.customAction = c.customAction;
    ctl.isFlying = c.flying;
    ctl.isTornadoActive = c.tornado;
    world.StepFrames(1);
    EXPECT_EQ(rope->activeSelf(), c.expectRope);
    // The ability button depends on the hero's state alone, so its value is worked out from the
    // flags. It must be the same whether or not a target is in reach.
    EXPECT_EQ(ability->activeSelf(), c.grounded && !c.customAction && !c.flying && !c.tornado);
    EXPECT_EQ(flight->activeSelf(), c.flying);
}

// The rows vary one thing at a time from a grounded hero with a building 100 m ahead: the
// distance, the tag or a flag. Row names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RopeButtonTest,
    ::testing::Values(RopeCase{"BuildingInReach", 100, "Buildings", true, false, false, false, true},
                      RopeCase{"BuildingInReachWhileFalling", 100, "Buildings", false, false, false, false, true},
                      RopeCase{"EnemyInReach", 30, "Enemy", true, false, false, false, true},
                      RopeCase{"BuildingBeyondReach", 300, "Buildings", true, false, false, false, false},
                      RopeCase{"UntaggedWall", 50, "Untagged", true, false, false, false, false},
                      RopeCase{"Sky", 0, "", true, false, false, false, false},
                      RopeCase{"CustomActionHides", 100, "Buildings", true, true, false, false, false},
                      RopeCase{"FlightHides", 100, "Buildings", false, false, true, false, false},
                      RopeCase{"TornadoHides", 100, "Buildings", true, false, false, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RopeButtonLookTest, TheHerosOwnBodyBetweenCameraAndBuildingDoesNotHideTheRopeButton) {
    engine::testing::World world;
    auto* building = engine::GameObject::Create("Building");
    building->SetTag("Buildings");
    building->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 2});
    building->transform().SetPosition({0, 1, 20});
    auto hero = herotest::BuildHero({}, nullptr, false, false, {0, 1, 0});
    auto* rope = engine::GameObject::Create("RopeButton");
    auto* buttons = hero.root->AddComponent<QRV::HandleGamePlayButtons>();
    buttons->ropeButton = rope;
    buttons->camera = engine::GameObject::Create("Cam");
    // The line of sight runs from z = -4 through the hero at 0 to the building's near face at z =
    // 19. A look that stopped at the first collider would find him and hide the button.
    buttons->camera->transform().SetPosition({0, 1, -4});  // behind him, looking through him
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(rope->activeSelf());
}

}  // namespace
