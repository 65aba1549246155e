// Guns on the hero: aim delays, the real-time fire rate, the reload arithmetic and animation, ray shots and
// tracers, shotgun spreads, rockets, pooled bullets, IK and recoil.
#include <gtest/gtest.h>

#include <vector>

#include "content/hero/HeroPrefab.h"
#include "core/BulletLine.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "hero/BulletProjectile.h"
#include "hero/CharacterInventory.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "hero/ObjectPoolerHandler.h"
#include "hero/RangedWeapon.h"
#include "hero/RpgProjectile.h"
#include "hero/ShooterAbility.h"
#include "hero/TaviroController.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroOnFootKit.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A hero without an input reader, so each test drives the shooter's physics step itself.
class ShooterTest : public ::testing::Test {
protected:
    // Order matters: the shooter is switched on and put in allAbilities before the first frame,
    // because the controller initialises the abilities it finds there. The gun is equipped only
    // after that frame, through the event, so the tests start with a shooter that already holds
    // it.
    void SetUp() override {
        hero = herotest::BuildHero({}, nullptr, false);
        shooter = hero.root->AddComponent<QRV::ShooterAbility>();
        shooter->isAbilityActive = true;
        hero.controller->allAbilities.emplace_back(shooter);
        GameObject* gunObject = GameObject::Create("Gun", &hero.root->transform());
        gun = gunObject->AddComponent<QRV::RangedWeapon>();
        gun->ikSettings.righHandPosition = {0.1f, 0.2f, 0.3f};
        // The curve starts and ends at 0 and dips to -0.2 half way, so a finished recoil adds
        // nothing and the hand can return exactly to its pose.
        gun->recoilZ = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, -0.2f}, {1.0f, 0.0f}});
        // Hidden before the equip, so that a visible gun afterwards proves that equipping showed
        // it.
        gunObject->SetActive(false);
        world.StepFrames(1);  // the controller starts and initialises the shooter
        QRV::EventManager::DoFireEquipWeapon(gun);
        c().delta = 1.0f / 32.0f;  // exact in binary, so the delay sums land where the table says
    }
    QRV::TaviroController& c() { return *hero.controller; }
    // Writes the input once, then runs the physics step directly, without a world frame in
    // between. The input stays as written after the call, so a later direct step would still see
    // it.
    void Step(bool fire, int steps = 1) {
        c().actualInput.fireInput = fire;
        for (int i = 0; i < steps; ++i) shooter->FixedUpdateSteps();
    }

    engine::testing::World world;
    herotest::Hero hero;
    QRV::ShooterAbility* shooter = nullptr;
    QRV::RangedWeapon* gun = nullptr;
};

TEST_F(ShooterTest, EquippingAGunShowsItAndSetsTheRightHandPoseAMeleeWeaponClearsBothGuns) {
    EXPECT_EQ(shooter->currentWeapon.get(), gun);
    EXPECT_TRUE(gun->gameObject().activeSelf());
    // The pose is the gun's own ikSettings value, written to the hand target as a local position.
    EXPECT_EQ(shooter->rh_Target->localPosition(), Vector3(0.1f, 0.2f, 0.3f));

    // The bat is a plain Weapon, not a RangedWeapon. Equipping it must empty backUpWeapon as well
    // as currentWeapon, or the shooter would still hold a reference to the old gun.
    GameObject* batObject = GameObject::Create("Bat", &hero.root->transform());
    auto* bat = batObject->AddComponent<QRV::Weapon>();
    bat->weaponType = QRV::WeaponType::MeleeWeapon;
    QRV::EventManager::DoFireEquipWeapon(bat);
    EXPECT_FALSE(shooter->currentWeapon);
    EXPECT_FALSE(shooter->backUpWeapon);
    EXPECT_FALSE(shooter->isWeaponActive);
}

// Hiding empties currentWeapon and switches the gun's object off, yet a later show brings the same
// gun back, so hiding must not lose track of it.
TEST_F(ShooterTest, HiddenGunsComeBackUnlessTheHeroClimbsOrHangsOnTheRope) {
    QRV::EventManager::DoFireShowHideWeapon(false);
    EXPECT_FALSE(shooter->currentWeapon);
    EXPECT_FALSE(gun->gameObject().activeSelf());
    c().isRopeActive = true;
    QRV::EventManager::DoFireShowHideWeapon(true);
    EXPECT_FALSE(shooter->currentWeapon) << "not while on the rope";
    c().isRopeActive = false;
    // The show refused on the rope must not use up the hidden gun: the same event sent again, once
    // the rope is let go, still restores it.
    QRV::EventManager::DoFireShowHideWeapon(true);
    EXPECT_EQ(shooter->currentWeapon.get(), gun);
    EXPECT_TRUE(gun->gameObject().activeSelf());
}

// Steps of 1/32 s: 0.3 needs 10 steps, 0.1 needs 4, and the aim holds until more than 0.2 has passed (7).
TEST_F(ShooterTest, AimDelaysCountTheFrameTimeOncePerPhysicsStep) {
    gun->currentAmmo = 0.0f;  // keep the gun from firing; only the aim states matter here
    gun->totalAmmo = 0.0f;
    // Nine steps add up to 0.28125 s, just under the first delay of 0.3. The tenth makes 0.3125
    // and opens canShoot.
    Step(true, 9);
    EXPECT_TRUE(shooter->isAiming);
    EXPECT_FALSE(shooter->canShoot) << "first aim: 0.28 of 0.3";
    Step(true);
    EXPECT_TRUE(shooter->canShoot);
    EXPECT_TRUE(c().isAiming);

    // Release does not end the aim at once. Six steps make 0.1875 s, still within the 0.2 hold;
    // the seventh makes 0.21875 and drops it.
    Step(false, 6);
    EXPECT_TRUE(shooter->isAiming) << "held 0.1875 after release";
    Step(false);
    EXPECT_FALSE(shooter->isAiming);
    // Dropping the aim shortens the delay for the next one from 0.3 to 0.1, so the second aim is
    // ready after 4 steps (0.125 s) instead of 10.
    EXPECT_FLOAT_EQ(shooter->delayAimToShot, 0.1f);

    Step(true, 3);
    EXPECT_FALSE(shooter->canShoot) << "later aims: 0.09 of 0.1";
    Step(true);
    EXPECT_TRUE(shooter->canShoot);
}

// The three flags take turns on one hero. Fire stays pressed when a flag goes up, so the lost aim
// can only come from the flag and not from a release.
TEST_F(ShooterTest, GlidingACustomActionOrDeathDropTheAim) {
    gun->currentAmmo = 0.0f;
    gun->totalAmmo = 0.0f;
    for (bool QRV::TaviroController::*flag :
         {&QRV::TaviroController::isGliding, &QRV::TaviroController::customAction, &QRV::TaviroController::isDead}) {
        // Twelve steps are 0.375 s, enough for the first delay of 0.3 and for the 0.1 that applies
        // in the later rounds.
        Step(true, 12);
        ASSERT_TRUE(shooter->canShoot);
        c().*flag = true;
        Step(true);
        EXPECT_FALSE(shooter->isAiming);
        EXPECT_FALSE(shooter->canShoot);
        EXPECT_FALSE(c().isAiming);
        EXPECT_FLOAT_EQ(shooter->delayAimToShot, 0.1f);
        // Cleared so that the next round can aim again and tests its own flag alone.
        c().*flag = false;
    }
}

// One row of the reload table: the gun's ammunition before the shot, whether the shot starts a
// reload, and what magazine and reserve hold at the end. In rows that do not reload, the last two
// fields check that nothing changed.
struct ReloadCase {
    const char* name;
    float magazine, current, reserve;
    bool infinite;
    bool reloads;
    float currentAfter, reserveAfter;
};

// Takes the equipped gun from ShooterTest and adds the table row as the test's parameter.
class ReloadTest : public ShooterTest, public ::testing::WithParamInterface<ReloadCase> {};

// A shot with an empty magazine starts the reload, and ReloadingComplete moves the rounds. The
// refill is the smaller of magazine size and reserve: 30 from 70 leaves 40, while a reserve of 20
// gives 20 and leaves 0. Infinite ammunition leaves the reserve untouched, but a reserve of 0
// still blocks the reload.
TEST_P(ReloadTest, AnEmptyMagazineAsksForTheReloadAndItsEndRefills) {
    const ReloadCase& rc = GetParam();
    gun->magzineSize = rc.magazine;
    gun->currentAmmo = rc.current;
    gun->totalAmmo = rc.reserve;
    gun->infinityAmmo = rc.infinite;
    // A rate of 0 together with the real time advanced below keeps the fire rate from holding back
    // the single Shoot call.
    gun->fireRate = 0.0f;
    world.AdvanceSeconds(0.1f);  // real time moves past the last shot
    shooter->Shoot();
    EXPECT_EQ(shooter->isReloading, rc.reloads);
    // Called by hand, so the arithmetic is tested without the animation; ReloadAnimationTest
    // covers the call made when the state ends.
    if (rc.reloads) shooter->ReloadingComplete();
    EXPECT_FLOAT_EQ(gun->currentAmmo, rc.currentAfter);
    EXPECT_FLOAT_EQ(gun->totalAmmo, rc.reserveAfter);
    EXPECT_FALSE(shooter->isReloading);
}

// The row's name becomes part of the test's name, so names must be unique within the table and use
// only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Table, ReloadTest,
                         ::testing::Values(ReloadCase{"FullMagazineFromTheReserve", 30, 0, 70, false, true, 30, 40},
                                           ReloadCase{"WhatIsLeftInTheReserve", 30, 0, 20, false, true, 20, 0},
                                           ReloadCase{"InfiniteAmmoKeepsTheReserve", 30, 0, 70, true, true, 30, 70},
                                           ReloadCase{"EmptyReserveNeverReloads", 30, 0, 0, false, false, 0, 0},
                                           ReloadCase{"InfiniteButEmptyReserveNeverReloads", 30, 0, 0, true, false, 0,
                                                      0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShooterTest, HandIKFollowsTheAimAndLetsGoWhileReloadingOrIdle) {
    GameObject* grip = GameObject::Create("Grip", &gun->transform());
    gun->leftHandIK = &grip->transform();
    // The gun was first equipped without a left-hand grip; it is equipped again now that
    // leftHandIK is set.
    QRV::EventManager::DoFireEquipWeapon(gun);
    struct Case {
        const char* when;
        bool aiming, reloading;
        // Expected weights from 0 to 1: hands for position and rotation of both hands, look for
        // the look-at.
        float hands, look;
    };
    for (const Case& k : {Case{"aiming", true, false, 1.0f, 1.0f}, Case{"reloading", true, true, 0.0f, 0.0f},
                          Case{"idle", false, false, 0.0f, 0.0f}}) {
        // Shooter and controller each keep their own aiming flag, so both are set. The second case
        // leaves the aim on while reloading, which shows that reloading wins.
        shooter->isAiming = k.aiming;
        c().isAiming = k.aiming;
        shooter->isReloading = k.reloading;
        shooter->OnAnimationIKUpdateStep();
        for (auto goal : {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
            EXPECT_FLOAT_EQ(hero.animator->GetIKPositionWeight(goal), k.hands) << k.when;
            EXPECT_FLOAT_EQ(hero.animator->GetIKRotationWeight(goal), k.hands) << k.when;
        }
        EXPECT_FLOAT_EQ(hero.animator->lookAtWeight(), k.look) << k.when;
    }
    // Read after the idle case, whose weights are 0: the goal's position is stored apart from its
    // weight and still lies on the grip.
    EXPECT_EQ(hero.animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), grip->transform().position());
}

// The recoil lasts 0.125 s. After 7 frames recoilT is about 0.1167 / 0.125 = 0.93, where the curve
// is not yet back at 0. The eighth frame would give 1.07, but recoilT stops at 1, where the curve
// adds nothing.
TEST_F(ShooterTest, ARecoilEndsOnceAnEighthOfASecondHasPassedAndReturnsTheHandToItsPose) {
    shooter->RecoilAnim();
    world.StepFrames(7);  // 7/60 s: 0.93 of the way
    EXPECT_TRUE(shooter->recoilIsInit);
    EXPECT_NE(shooter->rh_Target->localPosition(), Vector3(0.1f, 0.2f, 0.3f)) << "kicked back";
    world.StepFrames(1);
    EXPECT_FALSE(shooter->recoilIsInit);
    EXPECT_FLOAT_EQ(shooter->recoilT, 1.0f);
    const Vector3 p = shooter->rh_Target->localPosition();
    EXPECT_NEAR((p - Vector3(0.1f, 0.2f, 0.3f)).magnitude(), 0.0f, 1e-5f);
}

// The fire rate is counted in real time: slow motion slows the aim and the steps, never the gun.
class FireRateTest : public ::testing::TestWithParam<float> {
protected:
    engine::testing::World world;
};

// Runs the complete hero on injected input, with the time scale as parameter. AdvanceSeconds
// counts real time, so four seconds at 0.25 s a shot allow at most 16 shots at either scale.
TEST_P(FireRateTest, ShotsLeaveAtMostOncePerFireRateOfRealTime) {
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    ASSERT_TRUE(h.hero);
    world.StepFrames(2);
    auto* inventory = h.hero->GetComponent<QRV::CharacterInventory>();
    inventory->EquipWeaponByID("RF0");
    auto* rifle = dynamic_cast<QRV::RangedWeapon*>(inventory->currentWeapon.get());
    ASSERT_NE(rifle, nullptr);
    rifle->fireRate = 0.25f;
    // A large magazine, so that no reload interrupts the series and stretches a gap.
    rifle->currentAmmo = rifle->magzineSize = 1000.0f;
    engine::InputInjector::ButtonDown("Fire1");
    // The aim delay counts scaled time: at a scale of 0.1 its 0.3 s would take about 3 s of real
    // time and use up most of the measured period.
    world.AdvanceSeconds(0.6f);  // the aim is up at normal speed
    std::vector<float> shots;
    // Subscribed after the warm-up, so earlier shots are not counted. The handler captures shots
    // by reference; sub is declared after the vector and is therefore destroyed before it.
    auto sub = QRV::ShooterAbility::shootingEvent.Subscribe(
        [&](bool) { shots.push_back(engine::Time::realtimeSinceStartup()); });
    engine::Time::SetTimeScale(GetParam());
    world.AdvanceSeconds(4.0f);
    engine::InputInjector::ButtonUp("Fire1");
    // The time scale is global, so it is restored before the ASSERT below, which can leave the
    // test early.
    engine::Time::SetTimeScale(1.0f);
    // At a scale of 0.1 the four seconds hold only 0.4 s of game time, room for two shots if the
    // rate followed the game clock. Five or more prove it follows real time. The bound stays well
    // below 16 because slow motion also spreads out the physics steps on which shots can leave.
    ASSERT_GE(shots.size(), 5u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], 0.25f) << "shot " << i;
    EXPECT_LE(shots.size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FireRateTest, ::testing::Values(1.0f, 0.1f),
                         [](const auto& p) { return std::string(p.param < 1.0f ? "SlowMotion" : "NormalSpeed"); });

// Goes from button to refill with no direct call into the shooter: holding fire brings the aim up,
// the empty magazine starts the reload, and the end of the animation state completes it. The final
// sums need a magazine no larger than the 45 rounds in reserve.
TEST(ReloadAnimationTest, TheReloadStateRefillsTheHeroGunWhenItEnds) {
    engine::testing::World world;
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    world.StepFrames(2);
    auto* inventory = h.hero->GetComponent<QRV::CharacterInventory>();
    inventory->EquipWeaponByID("RF0");
    auto* rifle = dynamic_cast<QRV::RangedWeapon*>(inventory->currentWeapon.get());
    ASSERT_NE(rifle, nullptr);
    rifle->currentAmmo = 0.0f;
    rifle->totalAmmo = 45.0f;
    auto* shooter = h.hero->GetComponent<QRV::ShooterAbility>();
    engine::InputInjector::ButtonDown("Fire1");
    world.AdvanceSeconds(0.6f);
    engine::InputInjector::ButtonUp("Fire1");
    EXPECT_TRUE(shooter->isReloading);
    // Fire is already released, so no shot takes rounds from the refilled magazine before it is
    // checked.
    world.AdvanceSeconds(2.0f);
    EXPECT_FALSE(shooter->isReloading);
    EXPECT_FLOAT_EQ(rifle->currentAmmo, rifle->magzineSize);
    EXPECT_FLOAT_EQ(rifle->totalAmmo, 45.0f - rifle->magzineSize);
}

// A gun fired from a pivot at the origin looking down +Z, with the pool of the game's assets.
class RayShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pooler is reached through static calls and could outlive a test, so the old one is
        // forgotten before this test asks for its own and initialises it.
        QRV::ObjectPoolerHandler::Forget();
        pooler = QRV::ObjectPoolerHandler::objectPooler();
        ASSERT_NE(pooler, nullptr);
        pooler->Init();
        owner = GameObject::Create("Owner");
        pivot = GameObject::Create("Pivot");
        GameObject* g = GameObject::Create("Gun");
        gun = g->AddComponent<QRV::RangedWeapon>();
        gun->damage = 10.0f;
        gun->range = 30.0f;
        gun->bullet_Id = "bullet_Trail";
        world.StepFrames(1);
    }
    // The box is 1 deep and centred on z, so its near face lies at z - 0.5: a target at 60 is hit
    // at 59.5. Its 4 by 4 face leaves room for spread shots.
    QRV::Health* Target(float z) {
        GameObject* t = GameObject::Create("Target");
        t->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
        t->transform().SetPosition({0, 0, z});
        auto* health = t->AddComponent<QRV::Health>();
        world.AdvanceSeconds(0.05f);  // started, and in the physics world
        return health;
    }
    std::vector<BulletLine*> Tracers() { return engine::FindObjectsOfType<BulletLine>(); }
    // The aim is a point in the world, not a direction; from the pivot at the origin, (0, 0, 100)
    // means straight along +Z.
    void Fire(const Vector3& aim) { gun->Shoot(pivot->transform(), aim, owner->transform()); }

    engine::testing::World world;
    QRV::ObjectPooler* pooler = nullptr;
    GameObject* owner = nullptr;
    GameObject* pivot = nullptr;
    QRV::RangedWeapon* gun = nullptr;
};

TEST_F(RayShotTest, AShotAtOpenSkyDrawsItsTracerToRangeAlongTheShot) {
    Fire({0, 0, 100});
    const auto tracers = Tracers();
    ASSERT_EQ(tracers.size(), 1u);
    // The tracer starts at the muzzle, although the shot is measured from the pivot.
    EXPECT_EQ(tracers[0]->line->GetPosition(0), gun->MuzzlePosition());
    EXPECT_NEAR((tracers[0]->line->GetPosition(1) - Vector3(0, 0, 30.5f)).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((tracers[0]->direction - Vector3::forward).magnitude(), 0.0f, 1e-4f);
    // SetUp sets no ammunition, so 29 is the gun's default of 30 less this one round.
    EXPECT_FLOAT_EQ(gun->currentAmmo, 29.0f);
}

// The range of 30 limits only how far a miss is drawn. The ray itself reaches further, so a target
// at 60 takes the full damage and the tracer ends on its near face.
TEST_F(RayShotTest, AHitBeyondRangeIsDrawnToAndDamaged) {
    QRV::Health* target = Target(60.0f);
    Fire({0, 0, 100});
    const auto tracers = Tracers();
    ASSERT_EQ(tracers.size(), 1u);
    EXPECT_NEAR(tracers[0]->line->GetPosition(1).z, 59.5f, 1e-3f);
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth - 10.0f);
}

// Each bullet has its own ray, tracer and damage, so six hits of 10 take 60. The total comes out
// only if the spread keeps all six rays on the target's face.
TEST_F(RayShotTest, AShotgunCastsOneRayPerBulletAndNoBulletsStillUsesARound) {
    QRV::Health* target = Target(10.0f);
    gun->numOfBulletsPerShot = 6.0f;
    gun->spread = 5.0f;
    Fire({0, 0, 100});
    EXPECT_EQ(Tracers().size(), 6u);
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth - 60.0f);

    // With no bullets there is no ray and no further damage, but the trigger pull is still paid
    // for with one round.
    gun->numOfBulletsPerShot = 0.0f;
    const float before = gun->currentAmmo;
    Fire({0, 0, 100});
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth - 60.0f);
    EXPECT_FLOAT_EQ(gun->currentAmmo, before - 1.0f);
}

// The tracer is only decoration: when the pool cannot supply one, the hit must still count.
TEST_F(RayShotTest, APoolIdThePoolLacksSkipsTheTracerButNotTheDamage) {
    QRV::Health* target = Target(10.0f);
    gun->bullet_Id = "NoSuchPool";
    Fire({0, 0, 100});
    EXPECT_TRUE(Tracers().empty());
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth - 10.0f);
}

TEST_F(RayShotTest, ARocketExplodesOnItsFirstSolidContactButPassesOverTheHero) {
    GameObject* heroBody = GameObject::Create("Hero");
    heroBody->SetTag("Player");
    auto* heroCollider = heroBody->AddComponent<engine::BoxCollider>();
    auto* heroHealth = heroBody->AddComponent<QRV::Health>();
    heroBody->transform().SetPosition({0, 0, 4});
    QRV::Health* far = Target(20.0f);
    GameObject* wall = GameObject::Create("Wall");
    auto* wallCollider = wall->AddComponent<engine::BoxCollider>();
    wall->transform().SetPosition({0, 0, 2});
    // Lets the Health components start and the boxes enter the physics world before the blast
    // looks for them.
    world.AdvanceSeconds(0.05f);

    GameObject* rocketObject = pooler->GetObject("Rpg");
    ASSERT_NE(rocketObject, nullptr);
    rocketObject->SetActive(true);
    auto* rocket = rocketObject->GetComponent<QRV::RpgProjectile>();
    // The contacts are passed in directly, so their order is fixed. hasCollided must stay false
    // after the hero's, or the wall could no longer set the rocket off.
    rocket->OnTriggerEnter(*heroCollider);
    EXPECT_FALSE(rocket->hasCollided) << "brushing the hero uses up nothing";
    EXPECT_TRUE(rocketObject->activeSelf());

    rocket->OnTriggerEnter(*wallCollider);
    // The rocket is switched off, not destroyed, so its position can still be read below.
    EXPECT_FALSE(rocketObject->activeSelf());
    // Only the contact with the hero is ignored; the blast hurts him like anyone else within
    // reach, while the target at 20 stays whole.
    EXPECT_FLOAT_EQ(heroHealth->currentHealth, heroHealth->maxHealth - 100.0f) << "4 m from the blast";
    EXPECT_FLOAT_EQ(far->currentHealth, far->maxHealth);
    const auto impacts = engine::FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(impacts.size(), 1u) << "the explosion shows";
    EXPECT_EQ(impacts[0]->transform().position(), rocketObject->transform().position());
}

TEST_F(RayShotTest, ARocketFliesToWhatItWasAimedAtAndExplodesThere) {
    QRV::Health* target = Target(15.0f);
    // Switches the gun from ray damage to a projectile taken from the pool named in bullet_Id.
    gun->raycastShoot = false;
    gun->bullet_Id = "Rpg";
    gun->bulletSpeed = 2.5f;
    Fire({0, 0, 100});
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth) << "a projectile does not hurt by its ray";
    world.AdvanceSeconds(1.0f);
    // The loss is the rocket's own 100, not the gun's damage of 10.
    EXPECT_FLOAT_EQ(target->currentHealth, target->maxHealth - 100.0f);
}

TEST_F(RayShotTest, APooledBulletPassingItsTargetHidesItsTrailThreeSecondsLaterInUnscaledTime) {
    GameObject* b = GameObject::Create("Bullet");
    auto* bullet = b->AddComponent<QRV::BulletProjectile>();
    world.StepFrames(1);
    bullet->SetTargetPosition({0, 0, 20});
    ASSERT_TRUE(bullet->trail);
    // Keeps its own reference, so the trail can still be checked after it has left the bullet.
    engine::Ref<GameObject> trail = bullet->trail;
    EXPECT_EQ(trail->transform().parent(), &b->transform());
    world.AdvanceSeconds(0.2f);  // 200 units a second: past the point within 0.1 s
    EXPECT_FALSE(b->activeSelf());
    ASSERT_TRUE(trail);
    EXPECT_TRUE(trail->activeSelf());
    // The trail must leave its parent before the bullet is switched off, because an inactive
    // parent would hide it too.
    EXPECT_NE(trail->transform().parent(), &b->transform());
    // With game time stopped, only an unscaled timer can go on. The bullet covers its 20 units in
    // about 0.1 s, so the trail is due to vanish near 3.1 s: it still shows at 0.2 + 2.8 = 3.0 and
    // is gone at 3.3.
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(2.8f);
    EXPECT_TRUE(trail->activeSelf());
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(trail->activeSelf());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
