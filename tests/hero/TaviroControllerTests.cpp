/*
 * Checks how a hero controller drives its abilities, using recording abilities that append
 * name-and-step strings such as "a.F" to a shared log. Stepping the world starts the controller
 * and runs its frame updates, while a direct call to Input stands for a single physics step, so a
 * test can look at that step alone. A test that expects abilities to react to Input therefore
 * steps the world first. Where the order within a callback matters, the tests hang lambdas on
 * single abilities and read the controller, body or animator at that very moment.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "hero/EventManager.h"
#include "hero/ObjectPoolerHandler.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using herotest::BuildHero;
using herotest::Log;

class TaviroControllerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    Log log;
};

// Keeps only the entries of one step kind ("F", "A", ...), in order.
Log Only(const Log& log, const std::string& step) {
    // The size test comes first because the start of the compared suffix is an unsigned
    // subtraction, which would wrap for an entry shorter than the step. For ".F", "a.F" is
    // compared from index 3 - 2 = 1 and kept, while "a.A" is dropped.
    Log out;
    for (const auto& e : log)
        if (e.size() > step.size() && e.compare(e.size() - step.size(), step.size(), step) == 0) out.push_back(e);
    return out;
}

TEST_F(TaviroControllerTest, EachPhysicsStepRunsEveryPhysicsStepThenEveryAnimatorUpdateInArrayOrder) {
    auto hero = BuildHero({"a", "b"}, &log);
    world.StepFrames(1);
    EXPECT_TRUE(hero.controller->isInit);
    EXPECT_EQ(log, (Log{"a.I", "b.I", "a.U", "b.U", "a.M", "b.M"}))
        << "initialised when the controller starts, then the frame update and root motion, each in array order";
    // Without the clear, the start-up and frame entries would stand in front of the physics
    // entries compared next.
    log.clear();
    hero.controller->Input({});
    EXPECT_EQ(log, (Log{"a.F", "b.F", "a.A", "b.A"}));
}

TEST_F(TaviroControllerTest, ALaterAbilitySeesTheFlagAnEarlierOneWroteInTheSameStep) {
    auto hero = BuildHero({"aim", "strafe"}, &log);
    std::vector<bool> strafeSaw;
    // Both lambdas go through the controller the abilities share, so the value travels from index
    // 0 to index 1 with no copy in between.
    hero.abilities[0]->onFixed = [](herotest::RecordingAbility& a) { a.playerController->isAiming = true; };
    hero.abilities[1]->onFixed = [&](herotest::RecordingAbility& a) {
        strafeSaw.push_back(a.playerController->isAiming);
    };
    world.StepFrames(1);
    hero.controller->Input({});
    EXPECT_EQ(strafeSaw, std::vector<bool>{true});
}

TEST_F(TaviroControllerTest, PhysicsWorkRunsOncePerPhysicsStepFromTheInputReaderOnly) {
    auto hero = BuildHero({"a"}, &log);
    world.AdvanceSeconds(1.0f);
    const auto steps = Only(log, ".F").size();
    // The band of one step either way allows for a physics step that falls just before or just
    // after the end of the second.
    EXPECT_GE(steps, 49u);
    EXPECT_LE(steps, 51u) << "50 physics steps in a second, each one input record";
    EXPECT_EQ(Only(log, ".A").size(), steps);

    hero.input->SetEnabled(false);
    log.clear();
    // At 50 steps a second, 0.2 s has room for about ten physics steps, so an empty list means
    // they were held back, not that none was due.
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(Only(log, ".F").empty()) << "without an enabled input reader no physics step runs";
    EXPECT_FALSE(Only(log, ".U").empty()) << "frame updates still run";
    EXPECT_FLOAT_EQ(hero.controller->fixedDelta, engine::Time::fixedDeltaTime());
}

TEST_F(TaviroControllerTest, AnInputStepBeforeTheControllerStartedIsCopiedButRunsNoAbility) {
    auto hero = BuildHero({"a"}, &log, false);
    QRV::InputModel model;
    model.jumpInput = true;
    model.horizontal = 0.5f;
    // No frame has run yet, so the controller has not started: the model still reaches
    // actualInput, but the abilities are neither initialised nor stepped.
    hero.controller->Input(model);
    EXPECT_TRUE(hero.controller->actualInput.jumpInput);
    EXPECT_FLOAT_EQ(hero.controller->actualInput.horizontal, 0.5f);
    EXPECT_FALSE(hero.controller->isInit);
    EXPECT_TRUE(log.empty());
}

TEST_F(TaviroControllerTest, StartKeepsTheGroundRayLengthAndSignalsInitialisation) {
    auto hero = BuildHero({"a"}, &log);
    // Set before the first frame because the start copies this value; the listener below must also
    // be in place by then to hear the signal.
    hero.controller->groundCheckDistance = 0.45f;
    int completed = 0;
    hero.controller->onInitializationComplete.AddListener([&] {
        EXPECT_TRUE(hero.controller->isInit);
        ++completed;
    });
    // Three frames instead of one show that the signal does not repeat after the start.
    world.StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(hero.controller->m_OrigGroundCheckDistance, 0.45f);
    QRV::ObjectPooler* pooler = QRV::ObjectPoolerHandler::objectPooler();
    ASSERT_NE(pooler, nullptr);
    EXPECT_TRUE(pooler->parentObject) << "the shared pool is set up for this scene when the hero starts";
}

TEST_F(TaviroControllerTest, ACollisionWhileFallingRemovesVerticalSpeedBeforeAnyAbilityReacts) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    auto hero = BuildHero({"rope", "torch"}, &log, true, true, {0, 4, 0});
    hero.body->SetVelocity({2, 0, 0});
    std::vector<engine::Vector3> seenAtContact;
    for (auto* a : hero.abilities)
        a->onCollision = [&, body = hero.body](herotest::RecordingAbility&, engine::Collision&) {
            // The speed is read inside the callback, since after the two seconds it would no
            // longer tell what the abilities saw at the contact.
            seenAtContact.push_back(body->velocity());
        };
    world.AdvanceSeconds(2.0f);
    ASSERT_EQ(seenAtContact.size(), 2u) << "one entry, seen by both abilities";
    for (const auto& v : seenAtContact) {
        EXPECT_FLOAT_EQ(v.y, 0.0f);
        EXPECT_NE(v.x, 0.0f) << "horizontal speed is kept";
    }
    EXPECT_EQ(Only(log, ".C"), (Log{"rope.C", "torch.C"}));
}

TEST_F(TaviroControllerTest, DyingCallsEachAbilityOnceInOrderBeforeTheDeathTriggerThenHealRevives) {
    auto hero = BuildHero({"fly", "rope", "climb"}, &log);
    int diedEvents = 0;
    auto sub = QRV::EventManager::onPlayerDied.Subscribe([&] { ++diedEvents; });
    std::vector<bool> triggerSetAtOnDead;
    for (auto* a : hero.abilities)
        a->onDead = [&, anim = hero.animator](herotest::RecordingAbility& ability) {
            EXPECT_TRUE(ability.playerController->isDead);
            // Either flag being set already counts, so three false entries prove both that the
            // three callbacks ran and that the animator was still untouched.
            triggerSetAtOnDead.push_back(anim->GetBool("death") || anim->GetBool("isDead"));
        };
    world.StepFrames(2);
    hero.controller->isFlying = hero.controller->isClimbing = hero.controller->isRopeActive = true;
    hero.health->ApplyDamage(150.0f, true, {});
    // The first hit of 150 already kills, so this second one must not produce another round of
    // ".D" entries or another event.
    hero.health->ApplyDamage(10.0f, false, {});
    EXPECT_EQ(Only(log, ".D"), (Log{"fly.D", "rope.D", "climb.D"})) << "once per death";
    EXPECT_EQ(triggerSetAtOnDead, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(hero.animator->GetBool("isDead"));
    EXPECT_TRUE(hero.animator->GetBool("death"));
    EXPECT_EQ(diedEvents, 1);

    hero.health->HealPlayer();
    EXPECT_FALSE(hero.controller->isDead);
    EXPECT_FALSE(hero.animator->GetBool("isDead"));
    EXPECT_FALSE(hero.animator->GetBool("death"));
    EXPECT_FLOAT_EQ(hero.health->currentHealth, 100.0f);
}

TEST_F(TaviroControllerTest, ADisabledControllerNeitherDiesNorHealsAndDropsItsCustomAction) {
    auto hero = BuildHero({"a"}, &log);
    world.StepFrames(1);
    hero.controller->customAction = true;
    hero.controller->SetEnabled(false);
    EXPECT_FALSE(hero.controller->customAction);
    hero.health->ApplyDamage(500.0f, false, {});
    EXPECT_FALSE(hero.controller->isDead);
    EXPECT_TRUE(Only(log, ".D").empty());

    hero.controller->SetEnabled(true);
    // The first 500 damage came while the controller was disabled, so health is restored before
    // the hit that should now kill.
    hero.health->HealPlayer();
    hero.health->ApplyDamage(500.0f, false, {});
    EXPECT_TRUE(hero.controller->isDead) << "re-enabled, it listens again";
}

}  // namespace
