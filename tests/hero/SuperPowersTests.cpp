// The super powers: the fire shield's start, meter and burning contacts, the two fire balls' moments and
// forces (and a pool without them), the laser's aim gate, change report, damage per step and the game hero's
// laser pose, and the suit change's index, look and blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "hero/ChangeCharacterMaterialAbility.h"
#include "hero/EventManager.h"
#include "hero/FireBallAbility.h"
#include "hero/FireTorchAbility.h"
#include "hero/Health.h"
#include "hero/LayerEyeAbility.h"
#include "hero/Lazer.h"
#include "hero/ObjectPooler.h"
#include "hero/ObjectPoolerHandler.h"
#include "hero/RpgProjectile.h"
#include "hero/TaviroController.h"
#include "hero/ThowFireBalls.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/CombatKit.h"
#include "tests/hero/HeroOnFootKit.h"
#include "tests/hero/HeroTestKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A grounded test hero without an input reader; each test adds its power and drives its physics step.
class PowerTest : public ::testing::Test {
protected:
    // Puts the power on the hero's root, switches it on and registers it with the controller. Call
    // it before Start, whose frame is the one in which the controller initialises its abilities.
    template <class T>
    T* Add() {
        T* ability = hero.root->AddComponent<T>();
        ability->isAbilityActive = true;
        hero.controller->allAbilities.emplace_back(ability);
        return ability;
    }
    // The grounded flag and the delta are written after the frame, so that the direct steps which
    // follow see these values and not ones left by the frame.
    void Start() {
        world.StepFrames(1);
        c().isGrounded = true;
        c().delta = 1.0f;
    }
    QRV::TaviroController& c() { return *hero.controller; }

    // Members are built in the order they are declared: the world has to exist before the hero's
    // initialiser creates objects in it.
    engine::testing::World world;
    herotest::Hero hero = herotest::BuildHero({}, nullptr, false, false, {0, 0, 0});
};

// The starting step already drains the meter, so after n steps it reads 50 - n. Step 48 brings it
// to 2, which ends the shield and fills the meter to 50 again.
TEST_F(PowerTest, TheShieldIgnoresAPressWhileBurningBurnsUntil48HasDrainedAndStartsAgainAtOnce) {
    auto* shield = Add<QRV::FireTorchAbility>();
    Start();
    engine::Time::SetFixedDeltaTime(1.0f);  // each call below stands for a physics step of 1 s
    std::vector<bool> reports;
    auto token = QRV::EventManager::fireTorchChangedEvent.Subscribe([&](bool v) { reports.push_back(v); });
    c().actualInput.fireTorchInput = true;
    shield->FixedUpdateSteps();
    ASSERT_TRUE(shield->fireTorchActive);
    int steps = 1;
    // The limit of 100 steps turns a shield that never ends into a failed check instead of an
    // endless loop.
    while (shield->fireTorchActive && steps < 100) {
        shield->FixedUpdateSteps();  // the button stays pressed: no second start
        ++steps;
    }
    EXPECT_EQ(steps, 48) << "one step of 1 s at a time from 50 down to 2";
    EXPECT_FLOAT_EQ(shield->fireTorchLocalTimer, 50.0f) << "full again at the end";
    // Exactly one start and one end: holding the button through the burn must not report another
    // start.
    EXPECT_EQ(reports, std::vector<bool>({true, false}));
    shield->FixedUpdateSteps();
    EXPECT_TRUE(shield->fireTorchActive) << "the next press starts it again at once";
}

TEST_F(PowerTest, EachContactWhileBurningDeals100FireDamage) {
    auto* shield = Add<QRV::FireTorchAbility>();
    Start();
    GameObject* thug = herotest::Target("Thug", {0, 1, 3});
    auto* counter = thug->AddComponent<herotest::CountingHitable>();
    c().actualInput.fireTorchInput = true;
    shield->FixedUpdateSteps();
    // Released after one step, so the shield burns from a single press while the hero runs.
    c().actualInput.fireTorchInput = false;
    ASSERT_TRUE(shield->fireTorchActive);
    // At 8 units a second for half a second the hero can cover up to 4, enough to run into the
    // thug 3 ahead.
    hero.body->SetVelocity({0, 0, 8});
    world.AdvanceSeconds(0.5f);
    // Damage comes with the contact, not with time spent touching: the single entry shows that
    // staying against the thug adds nothing.
    EXPECT_EQ(counter->hits, std::vector<float>({100.0f}));
    EXPECT_EQ(counter->fire, std::vector<bool>({true}));
}

// Fire balls from the real pool, thrown by the throw state's callback at its moments of the clip.
class FireBallTest : public PowerTest {
protected:
    // The power is added before Start, which initialises it, and the pooler comes from the static
    // handler after the previous one has been forgotten.
    void SetUp() override {
        QRV::ObjectPoolerHandler::Forget();
        pooler = QRV::ObjectPoolerHandler::objectPooler();
        ASSERT_NE(pooler, nullptr);
        balls = Add<QRV::FireBallAbility>();
        hero.camera->transform().SetPosition({0, 1.5f, -3});
        Start();
    }
    // One test removes a pool from the shared pooler, so the pooler is dropped here and the change
    // cannot reach the next test.
    void TearDown() override { QRV::ObjectPoolerHandler::Forget(); }
    std::vector<QRV::RpgProjectile*> Thrown() { return engine::FindObjectsOfType<QRV::RpgProjectile>(); }

    QRV::ObjectPooler* pooler = nullptr;
    QRV::FireBallAbility* balls = nullptr;
};

// The callback gets hand-made state times, so the moments are exact: nothing at 0.04, the left
// ball at 0.05, no repeat at 0.08, the right ball at 0.12, and no third ball at 0.5.
TEST_F(FireBallTest, TheLeftBallLeavesAt5PercentAndTheRightAt12WithTwoThirdsOfItsForce) {
    QRV::ThowFireBalls callback;
    callback.fireBallAbility = balls;
    engine::AnimatorStateInfo info;
    callback.OnStateEnter(*hero.animator, info, 0);
    std::vector<std::size_t> counts;
    std::vector<float> speeds;
    for (float t : {0.04f, 0.05f, 0.08f, 0.12f, 0.5f}) {
        info.normalizedTime = t;
        callback.OnStateUpdate(*hero.animator, info, 0);
        counts.push_back(Thrown().size());
        // The throw applies a force, which becomes velocity only once the world has stepped.
        world.StepFrames(1);
        // Speeds are read after the second and fourth times, the two at which a ball has just
        // left: one ball first, then both, three values in total.
        if (counts.size() == 2 || counts.size() == 4)
            for (QRV::RpgProjectile* p : Thrown())
                if (p->transform().position().y > 0.0f)
                    speeds.push_back(p->GetComponent<engine::Rigidbody>()->velocity().magnitude());
    }
    EXPECT_EQ(counts, std::vector<std::size_t>({0, 1, 1, 2, 2}));
    ASSERT_EQ(speeds.size(), 3u) << "the left ball after its step, then both after the right one's";
    const float left = speeds[0];
    // The order in which objects are found is not relied on: of the two speeds in the second
    // reading, the smaller one belongs to the weaker right ball.
    const float right = *std::min_element(speeds.begin() + 1, speeds.end());
    // A force of 3000 acting for one physics step on a mass of 1 gives 3000 times the step's
    // length. The right ball's two thirds correspond to a force of 2000.
    EXPECT_NEAR(left, 3000.0f * engine::Time::fixedDeltaTime(), 1.0f);
    EXPECT_NEAR(right / left, 2.0f / 3.0f, 0.02f);
}

TEST_F(FireBallTest, APoolWithoutFireBallsSkipsTheThrow) {
    pooler->pools.erase(std::remove_if(pooler->pools.begin(), pooler->pools.end(),
                                       [](const QRV::Pool& p) { return p.poolId == "FireBall"; }),
                        pooler->pools.end());
    // The pools are set up again after the entry is removed, so that the lookup no longer knows
    // the fire balls.
    pooler->Init();
    EXPECT_EQ(balls->ThrowFireBall(false), nullptr);
    EXPECT_TRUE(Thrown().empty());
}

// Laser eyes looking from a camera behind the hero at a wall ahead.
class LaserTest : public PowerTest {
protected:
    // Camera and wall centre share the height of 1.6, and the wall is 6 by 6, so a beam looking
    // straight ahead meets it. The reports are subscribed before Start, so one sent during
    // initialisation would show up in seen as well.
    void SetUp() override {
        eyes = Add<QRV::LayerEyeAbility>();
        GameObject* beam = GameObject::Create("Lazer", &hero.root->transform());
        lazer = beam->AddComponent<QRV::Lazer>();
        lazer->lazerDamage = 2.0f;
        eyes->actualLazer = lazer;
        hero.camera->transform().SetPosition({0, 1.6f, -3});
        wall = herotest::Target("Wall", {0, 1.6f, 8});
        wall->GetComponent<engine::BoxCollider>()->SetSize({6, 6, 1});
        counter = wall->AddComponent<herotest::CountingHitable>();
        reports = QRV::EventManager::onLazerAttackUpdated.Subscribe([this](bool v) { seen.push_back(v); });
        Start();
        world.AdvanceSeconds(0.05f);  // the wall is in the physics world
    }
    QRV::LayerEyeAbility* eyes = nullptr;
    QRV::Lazer* lazer = nullptr;
    GameObject* wall = nullptr;
    herotest::CountingHitable* counter = nullptr;
    // Declared before the subscription whose handler writes to it, so the subscription is
    // destroyed first.
    std::vector<bool> seen;
    engine::Subscription reports;
};

// The button stays down through both halves, so the aim alone decides. While aiming, three steps
// neither light the beam nor report anything.
TEST_F(LaserTest, TheBeamStaysOffWhileAimingAndComesOnOnceTheAimDrops) {
    c().actualInput.lazerAttack = true;
    c().isAiming = true;
    for (int i = 0; i < 3; ++i) eyes->FixedUpdateSteps();
    EXPECT_FALSE(c().lazerEyeActive);
    EXPECT_FALSE(lazer->gameObject().activeSelf());
    EXPECT_TRUE(seen.empty());
    c().isAiming = false;
    for (int i = 0; i < 3; ++i) eyes->FixedUpdateSteps();
    EXPECT_TRUE(c().lazerEyeActive);
    EXPECT_TRUE(lazer->gameObject().activeSelf());
    // Three steps with the beam on give one report: the event marks a change of state, not each
    // step.
    EXPECT_EQ(seen, std::vector<bool>({true}));
    c().actualInput.lazerAttack = false;
    eyes->FixedUpdateSteps();
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
}

// Only the ability's step is called, never the world's, so the count is exact: 50 steps of 2
// damage make 100, each hit marked as fire.
TEST_F(LaserTest, ASecondOfBeamHitsItsTargetOncePerPhysicsStep) {
    c().actualInput.lazerAttack = true;
    for (int i = 0; i < 50; ++i) eyes->FixedUpdateSteps();
    EXPECT_EQ(counter->hits.size(), 50u);
    EXPECT_FLOAT_EQ(counter->total(), 100.0f);
    EXPECT_TRUE(std::all_of(counter->fire.begin(), counter->fire.end(), [](bool f) { return f; }));
}

// The game's hero holds the laser pose ("layerEye") exactly while the beam burns.
TEST(HeroLaserPoseTest, TheBeamHoldsTheLaserPoseAndItsEndLetsItGo) {
    engine::testing::World world;
    herotest::Ground();
    herotest::OnFoot h = herotest::SpawnHero();
    ASSERT_NE(h.hero, nullptr);
    world.AdvanceSeconds(0.5f);
    // Asks the animator afresh at each call, since a state read earlier would not follow the later
    // transitions.
    auto state = [&] { return h.animator->GetCurrentAnimatorStateInfo(0); };
    EXPECT_FALSE(state().IsName("LazerEye"));
    engine::InputInjector::ButtonDown("LazerEye");
    // Half a second leaves time for the blend into the pose to finish; the same wait after the
    // release lets it blend out.
    world.AdvanceSeconds(0.5f);
    EXPECT_TRUE(h.controller->lazerEyeActive);
    EXPECT_TRUE(state().IsName("LazerEye"));
    engine::InputInjector::ButtonUp("LazerEye");
    world.AdvanceSeconds(0.5f);
    EXPECT_FALSE(h.controller->lazerEyeActive);
    EXPECT_FALSE(state().IsName("LazerEye"));
}

// Three texture names stand for the suits, and an empty material receives whichever one is put on.
class SuitChangeTest : public PowerTest {
protected:
    void SetUp() override {
        suit = Add<QRV::ChangeCharacterMaterialAbility>();
        suit->robotMainMaterials = {"a", "b", "c"};
        suit->mainMaterial = std::make_shared<engine::Material>();
        Start();
    }
    QRV::ChangeCharacterMaterialAbility* suit = nullptr;
};

// The index moves on before the suit is dressed: from 0 it goes to 1, 2 and back to 0, so the
// third blast puts on "a". Base and emission textures change together. With the list empty there
// is nothing to step to, and the index stays 0.
TEST_F(SuitChangeTest, ThreeSuitsCycleOneTwoZeroAndNoSuitsKeepZero) {
    std::vector<int> index;
    for (int i = 0; i < 3; ++i) {
        suit->PlayParticle();
        index.push_back(suit->currentIndex);
    }
    EXPECT_EQ(index, std::vector<int>({1, 2, 0}));
    EXPECT_EQ(suit->mainMaterial->mainTexture(), "a") << "the blast dresses the suit it stepped to";
    EXPECT_EQ(suit->mainMaterial->GetTexture("_EmissionMap"), "a");
    suit->robotMainMaterials.clear();
    suit->PlayParticle();
    EXPECT_EQ(suit->currentIndex, 0);
}

TEST_F(SuitChangeTest, TheBlastDeals100OnceToEachTargetWithin10MetresAndSparesTheHero) {
    GameObject* twoBoxes = herotest::Target("TwoBoxes", {0, 1, 4});
    // A second box on the same object: the blast finds two colliders but must hurt their owner
    // once.
    twoBoxes->AddComponent<engine::BoxCollider>()->SetCenter({0, 0.5f, 0});
    auto* near = twoBoxes->AddComponent<herotest::CountingHitable>();
    // Edge and Far stand on either side of the 10 metre radius.
    auto* edge = herotest::Target("Edge", {0, 1, 9.5f})->AddComponent<herotest::CountingHitable>();
    auto* far = herotest::Target("Far", {0, 1, 11.5f})->AddComponent<herotest::CountingHitable>();
    // The blast can only find boxes that have entered the physics world, which takes a moment of
    // simulation.
    world.AdvanceSeconds(0.05f);
    const float heroHealth = hero.health->currentHealth;
    suit->PlayParticle();
    EXPECT_EQ(near->hits, std::vector<float>({100.0f}));
    EXPECT_EQ(edge->hits, std::vector<float>({100.0f}));
    EXPECT_TRUE(far->hits.empty());
    // The hero stands at the centre of his own blast, so only an explicit exception keeps his
    // health unchanged.
    EXPECT_FLOAT_EQ(hero.health->currentHealth, heroHealth);
}

}  // namespace
