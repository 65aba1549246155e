// What a rifle shot does to what it hits: the table of target kinds, health and the head-shot rule, barrels,
// and the bullet camera of the last enemy.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "platform/ragdoll/RagdollController.h"
#include "sidegame/BarrelExplosionScript.h"
#include "tests/engine/testing/World.h"
#include "tests/sidegame/RifleRig.h"

namespace {

using namespace rifle_test;

// One row of the table. The rows fill the fields by position, so a field that is moved or inserted
// here must be moved in each row too. The fields up to enemiesLeft set the scene and the rest is
// read back straight after the shot.
struct ShotCase {
    const char* name;
    CivilianType kind;
    int health;
    bool headShotRule;
    const char* tag;
    bool onCollider;
    int enemiesLeft;
    // expected
    int healthAfter;
    // Also decides the expected bullet count, the time scale and the hidden play panel.
    bool bulletCamera;
    int enemiesAfter;
    int headShots;
    bool failed;
    // The shot is refused with a hint: no cartridge goes and the target keeps its health.
    bool caution;
};

// The world is a member, so it exists before the test body makes its Rig and outlives that Rig.
class RifleShotTest : public ::testing::TestWithParam<ShotCase> {
protected:
    engine::testing::World world;
};

TEST_P(RifleShotTest, AShotResolvesByKindHealthAndTheHeadShotRule) {
    const ShotCase& c = GetParam();
    Rig rig(2, c.enemiesLeft);
    EnemyHealthManager* target = Target(c.kind, c.health, c.tag, c.onCollider);
    // The level has to start and the target has to take up its health before the shot. The
    // head-shot rule is written after these frames because the level start would overwrite it.
    world.StepFrames(2);
    rig.manager->canTakeAllHeadShots = c.headShotRule;  // the level start sets it from the level record
    // An assertion that stops the test, since no number below means anything if the level has not
    // started.
    ASSERT_TRUE(rig.manager->gameStarted);
    // The slider's listener passes the change to the controller at once, so the value is in place
    // when MarrOye fires.
    rig.slider->SetValue(20.0f);
    rig.input->MarrOye();

    // No frame runs between the shot and these checks. An ordinary hit has already taken its 100
    // (150 leaves 50), while a bullet-camera target still has all its health because the bullet is
    // on its way.
    EXPECT_EQ(target->m_Health, c.healthAfter);
    EXPECT_EQ(bulletsSpawned, c.bulletCamera ? 1 : 0);
    // The || binds tighter than the ?:, so either flag alone gives the full 30.
    EXPECT_EQ(rig.gun->AmmoIn, c.bulletCamera || c.caution ? 30 : 29) << "the last-enemy shots keep the cartridge";
    EXPECT_EQ(rig.manager->currentRemaingEnemies, c.enemiesAfter);
    EXPECT_EQ(rig.manager->totalHeadShotsTaken, c.headShots);
    EXPECT_EQ(rig.manager->levelFailed(), c.failed);
    EXPECT_EQ(rig.tips->obj->activeSelf(), c.caution);
    if (c.caution) {
        EXPECT_EQ(rig.tips->topText->text, "ATTENTION");
        EXPECT_EQ(rig.tips->littleDetail->text, "TAKE A HEADSHOT");
    }
    EXPECT_EQ(engine::Time::timeScale(), c.bulletCamera ? 0.0f : 1.0f) << "the bullet camera flies at time scale 0";
    // The play panel goes away for two separate reasons, the bullet flight and a failed level.
    EXPECT_EQ(rig.ui->gpPanel->activeSelf(), !c.bulletCamera && !c.failed);
}

using K = CivilianType;
// A hit takes 100. The last enemy gets the bullet camera only if that would finish it: 100 health
// does, 150 is hit in the ordinary way and keeps 50. Under the head-shot rule a body shot is
// refused for the last enemy, yet with three left it kills and the count drops to 2. A head shot
// is counted on a kill, so 200 health leaves 100 and no head shot. The closing lambda turns the
// names into test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RifleShotTest,
    ::testing::Values(
        //       name                    kind   hp  rule  tag  onCol left  hpAfter cam left' heads fail caution
        ShotCase{"LastEnemyBody", K::ENEMEY, 100, false, "Enemy", false, 1, 100, true, 1, 0, false, false},
        ShotCase{"LastEnemyHeadInHeadShotLevel", K::ENEMEY, 100, true, "Head", false, 1, 100, true, 1, 0, false,
                 false},
        ShotCase{"LastEnemyBodyInHeadShotLevel", K::ENEMEY, 100, true, "Enemy", false, 1, 100, false, 1, 0, false,
                 true},
        ShotCase{"LastEnemyTooStrongForTheCamera", K::ENEMEY, 150, false, "Head", false, 1, 50, false, 1, 0, false,
                 false},
        ShotCase{"EnemyHeadShotKill", K::ENEMEY, 100, false, "Head", false, 3, 0, false, 2, 1, false, false},
        ShotCase{"EnemyHeadShotNoKill", K::ENEMEY, 200, false, "Head", false, 3, 100, false, 3, 0, false, false},
        ShotCase{"EnemyBodyKillInHeadShotLevel", K::ENEMEY, 100, true, "Enemy", false, 3, 0, false, 2, 0, false,
                 false},
        ShotCase{"OtherIgnoresDamage", K::Other, 100, false, "Enemy", false, 3, 100, false, 3, 0, false, false},
        ShotCase{"LocalOnItsColliderFailsTheLevel", K::LOCAL, 100, false, "Enemy", true, 1, 0, false, 1, 0, true,
                 false},
        ShotCase{"LocalHitOnAChildPartIsUnharmed", K::LOCAL, 100, false, "Enemy", false, 1, 100, false, 1, 0, false,
                 false},
        ShotCase{"HelperNeitherFailsNorCounts", K::Helper, 100, false, "Head", false, 1, 0, false, 1, 0, false,
                 false}),
    [](const auto& p) { return std::string(p.param.name); });

class RifleShotExtrasTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(RifleShotExtrasTest, ADummyZombieDoesNotCountAndADeathIsProcessedOnce) {
    Rig rig(2, 3);
    EnemyHealthManager* dummy = Target(CivilianType::ENEMEY, 100, "Enemy");
    // Set before any frame has run, so the target is a dummy from its first update.
    dummy->isDummyZombie = true;
    EnemyHealthManager* zombie = Target(CivilianType::ENEMEY, 100, "Enemy", false, 20.0f);
    int deaths = 0;
    zombie->ondeath.AddListener([&] { ++deaths; });
    world.StepFrames(2);
    // The second argument marks a head shot. Damage is applied directly, so neither the gun nor
    // the last-enemy rules take part.
    dummy->ApplyDamage(100, true);
    EXPECT_EQ(rig.manager->currentRemaingEnemies, 3);
    EXPECT_EQ(rig.manager->totalHeadShotsTaken, 1) << "a head-shot kill still counts as a head shot";
    zombie->ApplyDamage(0, false);
    EXPECT_EQ(deaths, 0) << "a damage of 0 never kills";
    zombie->ApplyDamage(100, false);
    // The second blow falls on a dead target: ondeath must not be raised again and the count must
    // stop at 2 instead of falling to 1.
    zombie->ApplyDamage(100, false);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(rig.manager->currentRemaingEnemies, 2);
}

TEST_F(RifleShotExtrasTest, ATaggedColliderWithoutHealthCountsAsAPlainHitWithALogLine) {
    engine::Debug::BeginCapture();
    // With one enemy left and a "Head" tag, this would be a bullet-camera shot if the post had
    // health. The missing component turns it into an ordinary one that costs a cartridge.
    Rig rig(2, 1);
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->transform().SetPosition({0, 1.6f, 10});
    post->SetTag("Head");
    post->AddComponent<engine::BoxCollider>();
    world.StepFrames(2);
    rig.slider->SetValue(20.0f);
    rig.input->MarrOye();
    EXPECT_EQ(rig.gun->AmmoIn, 29);
    EXPECT_FLOAT_EQ(rig.look->stunY, 10.0f) << "the view kicks";
    EXPECT_EQ(bulletsSpawned, 0);
    EXPECT_TRUE(engine::Debug::CapturedContains("tagged as a target but with no health"));
    engine::Debug::EndCapture();
}

TEST_F(RifleShotExtrasTest, ABarrelHitsEveryHealthInItsRadiusItsOwnIncluded) {
    Rig rig(2, 5);
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->transform().SetPosition({0, 1.6f, 10});
    barrel->AddComponent<engine::BoxCollider>();
    auto* script = barrel->AddComponent<BarrelExplosionScript>();
    // Measured from the barrel, the near target is 2 away and is hit, the far one is 10 away and
    // is not, and the barrel's own health is at distance 0.
    script->radius = 3.0f;
    auto* own = barrel->AddComponent<EnemyHealthManager>();
    // More than the 10 that the blast takes, so 25 becomes 15 and nothing dies, which lets the
    // exact loss be read.
    own->health = 25;
    auto near = [](engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Near");
        go->transform().SetPosition(at);
        go->AddComponent<engine::SphereCollider>();
        auto* health = go->AddComponent<EnemyHealthManager>();
        health->health = 25;
        return health;
    };
    EnemyHealthManager* inside = near({2, 1.6f, 10});
    EnemyHealthManager* outside = near({0, 1.6f, 20});
    world.StepFrames(2);
    rig.slider->SetValue(20.0f);
    rig.input->MarrOye();
    EXPECT_EQ(own->m_Health, 15);
    EXPECT_EQ(inside->m_Health, 15);
    EXPECT_EQ(outside->m_Health, 25);
    // The barrel is switched off and not destroyed, so its components could still be read above.
    EXPECT_FALSE(barrel->activeSelf());
}

// The last enemy on a ragdoll: the flight at time scale 0 with the UI hidden, the impact, the ramp back to 1.
class BulletCameraTest : public ::testing::Test {
protected:
    engine::testing::World world;

    // Fires the last-enemy shot and returns with the bullet still in the air, as no frame is
    // stepped after MarrOye. The rig must have been made with one enemy left, otherwise the shot
    // is an ordinary kill.
    EnemyHealthManager* LastZombie(Rig& rig) {
        EnemyHealthManager* zombie = Target(CivilianType::ENEMEY, 100, "Head");
        auto* ragdoll = zombie->gameObject().AddComponent<ragdoll::RagdollController>();
        // The ragdoll gets the one child that Target made, the box tagged "Head".
        ragdoll->bones = {zombie->transform().GetChild(0)};
        world.StepFrames(2);
        rig.slider->SetValue(20.0f);
        rig.input->MarrOye();
        return zombie;
    }
};

TEST_F(BulletCameraTest, TimeStopsInFlightAndRampsBackToExactlyOne) {
    Rig rig(2, 1);
    EnemyHealthManager* zombie = LastZombie(rig);
    ASSERT_EQ(bulletsSpawned, 1);
    world.StepFrames(10);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(rig.ui->gpPanel->activeSelf());
    EXPECT_EQ(zombie->m_Health, 100) << "still in flight";

    float lowest = 1.0f;
    bool ramped = false;
    // The frame limit turns a flight that never ends into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 600 && rig.input->bulletAnimationsCompleted == 0; ++frame) {
        world.StepFrames(1);
        const float scale = engine::Time::timeScale();
        // Only a scale strictly between 0 and 1 after the death counts, so a jump straight from 0
        // to 1 would not pass as a ramp.
        if (zombie->m_Health <= 0 && scale > 0.0f && scale < 1.0f) ramped = true;
        lowest = std::min(lowest, scale);
    }
    EXPECT_TRUE(ramped) << "time ramps up between the impact and the end";
    EXPECT_LE(zombie->m_Health, 0);
    EXPECT_EQ(rig.manager->totalHeadShotsTaken, 1);
    EXPECT_EQ(rig.manager->currentRemaingEnemies, 0);
    EXPECT_TRUE(zombie->GetComponent<ragdoll::RagdollController>()->started());
    EXPECT_EQ(rig.input->bulletAnimationsCompleted, 1);
    // One more frame lets the scale settle; it is then compared exactly, because a ramp that stops
    // just short of 1 would leave the game running slow.
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    // The counter is read again after 60 frames to catch an end that is reported repeatedly.
    world.StepFrames(60);
    EXPECT_EQ(rig.input->bulletAnimationsCompleted, 1) << "the end is heard once";
}

TEST_F(BulletCameraTest, ATargetDestroyedInFlightStillEndsIt) {
    engine::Debug::BeginCapture();
    Rig rig(2, 1);
    EnemyHealthManager* zombie = LastZombie(rig);
    world.StepFrames(5);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // The bullet loses its target in mid-air. The flight must still finish, or the game would stay
    // frozen at time scale 0.
    engine::Destroy(&zombie->gameObject());
    for (int frame = 0; frame < 120 && rig.input->bulletAnimationsCompleted == 0; ++frame) world.StepFrames(1);
    EXPECT_EQ(rig.input->bulletAnimationsCompleted, 1);
    // Unlike in the normal ending, time must be back to full speed in the same frame in which the
    // end is heard.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(engine::Debug::CapturedContains("the target is gone"));
    engine::Debug::EndCapture();
}

}  // namespace
