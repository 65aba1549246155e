/*
 * Drives the hero's customAction flag through a three-state animator built from inline JSON, with
 * one behaviour attached to Attack and another to Recover. SetUp installs the controller before it
 * adds the behaviours, which are looked up by state name, and then steps one frame. The tests play
 * a state, step the world and read the flag from the hero's controller, so what they check is the
 * behaviours' reaction to entering, playing and leaving a state.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "hero/CancelCustomAction.h"
#include "hero/CustomActionCallBack.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

class CustomActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero = herotest::BuildHero({}, nullptr);
        hero.animator->SetController(engine::AnimatorController::Parse(
            R"({"layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "length": 1, "loop": true},
                {"name": "Attack", "length": 1, "loop": false},
                {"name": "Recover", "length": 1, "loop": true}]}]})",
            "custom action test"));
        hero.animator->AddStateBehaviour<QRV::CustomActionCallBack>("Attack");
        hero.animator->AddStateBehaviour<QRV::CancelCustomAction>("Recover");
        world.StepFrames(1);
    }
    engine::testing::World world;
    herotest::Hero hero;
};

TEST_F(CustomActionTest, AOneShotStateOwnsTheHeroUntilNinetyPercentThrough) {
    hero.animator->Play("Attack", 0, 0.0f);
    world.StepFrames(1);
    EXPECT_TRUE(hero.controller->customAction);
    // Attack lasts 1 s, so 0.8 s keeps it short of the 0.9 mark and the further 0.15 s takes it to
    // at least 0.95, past the mark but not yet at the end of the state.
    world.AdvanceSeconds(0.8f);
    EXPECT_TRUE(hero.controller->customAction) << "still under 0.9 of the state";
    world.AdvanceSeconds(0.15f);
    EXPECT_FALSE(hero.controller->customAction);
}

TEST_F(CustomActionTest, LeavingTheStateEndsTheAction) {
    hero.animator->Play("Attack", 0, 0.0f);
    world.StepFrames(2);
    ASSERT_TRUE(hero.controller->customAction);
    hero.animator->Play("Idle", 0, 0.0f);
    world.StepFrames(1);
    EXPECT_FALSE(hero.controller->customAction);
}

TEST_F(CustomActionTest, ACancelStateClearsTheActionUnlessTheLaserEyesHoldIt) {
    struct Case {
        bool laser;
        bool expected;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Idle carries neither behaviour, so going back to it makes each case enter Recover
        // afresh, and the flag set by hand can only be changed by that entry.
        hero.animator->Play("Idle", 0, 0.0f);
        world.StepFrames(1);
        hero.controller->customAction = true;
        hero.controller->lazerEyeActive = c.laser;
        hero.animator->Play("Recover", 0, 0.0f);
        world.StepFrames(1);
        EXPECT_EQ(hero.controller->customAction, c.expected) << "laser " << c.laser;
    }
}

}  // namespace
