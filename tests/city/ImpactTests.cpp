// What a fast car does to the street: pedestrians and enemies knocked into ragdolls (a civilian removed after
// lying a while, an enemy back on its feet), and the props: crates that shatter and pay once, and light
// objects that settle again after the last touch.
#include "city/AmbientKinematicBody.h"
#include "city/DestroyableStaticObject.h"
#include "city/HumanoidAi.h"
#include "city/RagdollActivator.h"
#include "city/VehicleCollisionController.h"
#include "content/city/CityLayout.h"
#include "content/city/EnemyPrefabs.h"
#include "core/GlobalGameManager.h"
#include "engine/core/ObjectApi.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/traffic/PedestrianWalker.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// Checks how street bodies react to a car or a touch and how they recover, with game time advanced
// to just before and just after each expected change. The knock-down tests follow a body from limp
// to either pooled or fighting again; the prop tests call OnHit or Touch directly, without a real
// collision. CrateTest builds on this fixture and adds a crate and a known coin balance. Violence
// reports, coins and the manager's totals are the shared state the tests read back.
class ImpactTest : public StreetTest {
protected:
    void SetUp() override { Enter(); }

    // A figure of the ragdoll package: a kinematic capsule with one limp-able bone.
    RagdollActivator& Victim(const Vector3& at) {
        GameObject* go = GameObject::Create("Victim");
        go->transform().SetPosition(at);
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0.0f, 0.9f, 0.0f});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* bone = GameObject::Create("Bone", &go->transform());
        // While the figure stands, the bone's collider is off and its body kinematic. Going limp
        // has to undo the latter, which the first test checks.
        bone->AddComponent<CapsuleCollider>()->SetEnabled(false);
        bone->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<ragdoll::RagdollController>()->bones = {&bone->transform()};
        return *go->AddComponent<RagdollActivator>();
    }

    // A gravity-free car sliding along +x at `speed`.
    void Car(const Vector3& at, float speed) {
        GameObject* car = GameObject::Create("Car");
        car->transform().SetPosition(at);
        car->AddComponent<BoxCollider>()->SetSize({2.0f, 1.4f, 4.0f});
        auto* body = car->AddComponent<Rigidbody>();
        // Without gravity the car keeps the height it was placed at all through its approach.
        body->SetUseGravity(false);
        body->SetMass(1200.0f);
        car->AddComponent<VehicleCollisionController>();
        world.StepFrames(1);
        body->SetVelocity({speed, 0.0f, 0.0f});
    }

    static int Coins() { return PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0); }
};

// The two speeds lie on either side of the limit of 10, so the slower pass must leave the victim
// standing and report nothing. The car is 2 wide and centred at -2.6, so its leading face starts
// at -1.6, clear of the victim at 0.
TEST_F(ImpactTest, OnlyACarFasterThanTenKnocksAPedestrianDownAndReportsACivilianOnce) {
    for (const float speed : {9.0f, 11.0f}) {
        SCOPED_TRACE(speed);
        // Both passes share the fixture's list, and the exact count below needs it empty at the
        // start of each.
        violence.clear();
        RagdollActivator& victim = Victim({0.0f, 0.0f, 0.0f});
        Car({-2.6f, 0.9f, 0.0f}, speed);
        world.StepFrames(20);
        EXPECT_EQ(victim.ragdollOn(), speed > 10.0f);
        EXPECT_EQ(violence.size(), speed > 10.0f ? 1u : 0u);
        if (speed > 10.0f) {
            EXPECT_EQ(violence.front(), VictimType::CIVILIAN);
            auto* bone = victim.transform().Find("Bone");
            EXPECT_FALSE(bone->gameObject().GetComponent<Rigidbody>()->isKinematic()) << "the bone is limp";
            EXPECT_FALSE(victim.gameObject().GetComponent<CapsuleCollider>()->enabled()) << "the body stands aside";
        }
        // The car is looked up by name, so the old one has to go before the next pass creates
        // another "Car".
        Destroy(GameObject::Find("Car"));
        Destroy(&victim.gameObject());
        world.StepFrames(1);
    }
}

// Removal here means switching the object off, not destroying it. Because the same body is used
// again, its bones, the kinematic flag and the walker all have to be restored by the time it is
// inactive. The checks at 7.5 s and 8.5 s bracket the eight seconds.
TEST_F(ImpactTest, AKnockedDownPedestrianLiesEightSecondsThenGoesBackToThePoolStanding) {
    GameObject& body = PlaceAt(content::city::kPedestrianPrefab, {0.0f, 0.0f, 0.0f});
    body.SetActive(true);
    world.StepFrames(1);
    auto* activator = body.GetComponent<RagdollActivator>();
    ASSERT_TRUE(activator);
    Transform* bone = body.transform().Find("Body");
    // Taken before the fall and in local space, so the later comparison is about the pose and not
    // about where the body ended up.
    const Vector3 pose = bone->localPosition();
    activator->EnableRagdoll(true, Vector3::right, 10.0f);
    EXPECT_FALSE(body.GetComponent<traffic::PedestrianWalker>()->enabled());
    world.AdvanceSeconds(7.5f);
    EXPECT_TRUE(body.activeSelf()) << "3 s of the package's time and 5 s more";
    EXPECT_TRUE(activator->ragdollOn());
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(body.activeSelf()) << "removed";
    EXPECT_FALSE(activator->ragdollOn());
    EXPECT_TRUE(bone->gameObject().GetComponent<Rigidbody>()->isKinematic());
    EXPECT_NEAR((bone->localPosition() - pose).magnitude(), 0.0f, 1e-4f) << "the pooled body comes back standing";
    EXPECT_TRUE(body.GetComponent<traffic::PedestrianWalker>()->enabled());
}

// The AI and the agent are both off while he is limp, so neither steers a body that physics is
// moving. He is still down at 2.5 s and up by 4 s; unlike the pedestrian he stays active, and the
// knock-down does not count as a death.
TEST_F(ImpactTest, AKnockedDownGangsterGetsUpAndFightsOn) {
    GameObject& gangster = PlaceAt(content::city::kGangsterPrefab, {0.0f, 0.0f, 0.0f});
    world.StepFrames(1);
    auto* activator = gangster.GetComponent<RagdollActivator>();
    auto* ai = gangster.GetComponent<HumanoidAi>();
    activator->EnableRagdoll(true, Vector3::right, 10.0f);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(gangster.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_TRUE(violence.empty()) << "an enemy is no civilian";
    world.AdvanceSeconds(2.5f);
    EXPECT_TRUE(activator->ragdollOn());
    world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(activator->ragdollOn()) << "blended back after the event time";
    EXPECT_TRUE(ai->enabled());
    EXPECT_TRUE(gangster.activeSelf());
    EXPECT_FALSE(ai->isDead);
}

class CrateTest : public ImpactTest {
protected:
    GameObject* crate = nullptr;
    DestroyableStaticObject* prop = nullptr;

    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be run by hand, and
        // before anything that relies on the street being set up.
        ImpactTest::SetUp();
        GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        // A known balance makes the reward easy to read: 150 after one payment, 200 if it were
        // paid twice.
        PlayerPrefs::SetInt(TQConstants::COINS_PREF, 100);
        crate = &PlaceAt(content::city::kinds::kBreakableProp, {0.0f, 0.0f, 0.0f});
        prop = crate->GetComponent<DestroyableStaticObject>();
        world.StepFrames(1);
    }

    // A piece is a child that has both a collider and a rigid body, so an intact crate gives 0.
    // The crate's own collider is skipped and inactive children are included. It reads through
    // `crate`, so it may only be called while the crate exists.
    int Pieces() const {
        int n = 0;
        for (auto* c : crate->GetComponentsInChildren<Collider>(true))
            if (&c->gameObject() != crate && c->gameObject().GetComponent<Rigidbody>()) ++n;
        return n;
    }
};

TEST_F(CrateTest, ABodilessHitBlackensItAndItGoesAfterEightSecondsWholeAndPaysOnce) {
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetTag("Bullet");
    // With no body passed, the crate is blackened but stays whole. The second hit must not start a
    // second removal or payment.
    prop->OnHit(*bullet, nullptr);
    prop->OnHit(*bullet, nullptr);
    for (auto* r : crate->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(r->material().color(), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Pieces(), 0) << "nothing to break it with";
    Ref<GameObject> alive(crate);
    world.AdvanceSeconds(7.8f);
    EXPECT_TRUE(alive);
    // The coins come when the crate goes, not when it is hit, so at 7.8 s the balance is still
    // 100.
    EXPECT_EQ(Coins(), 100);
    world.AdvanceSeconds(0.4f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Coins(), 150) << "50 coins, once";
    // A destroyed crate is counted in the total for cars, so this number is not about vehicles
    // alone.
    EXPECT_EQ(manager->totalCarsDestroyed, 1);
}

TEST_F(CrateTest, AHitWithABodyShattersItIntoPiecesThatGoAfterThreeSeconds) {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag("Player");
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    world.StepFrames(1);
    body->SetVelocity({5.0f, 0.0f, 0.0f});
    // Passing the body is what makes the crate break: the four pieces exist as soon as the call
    // returns, with no frame stepped.
    prop->OnHit(*ball, body);
    EXPECT_EQ(Pieces(), 4);
    world.AdvanceSeconds(3.2f);
    EXPECT_EQ(Pieces(), 0) << "the boards are gone";
}

// Payment is tied to a hit crate going away, so going away alone must not be enough. Both ways of
// leaving the scene are tried, and neither may change the balance or the total.
TEST_F(CrateTest, SwitchingOffOrUnloadingAnUnhitCrateNeverPays) {
    crate->SetActive(false);
    crate->SetActive(true);
    Destroy(crate);
    world.StepFrames(1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(manager->totalCarsDestroyed, 0);
}

TEST_F(ImpactTest, ALightObjectSettlesFiveSecondsAfterTheLastTouch) {
    GameObject& box = PlaceAt(content::city::kinds::kLightObject, {0.0f, 0.0f, 0.0f});
    auto* light = box.GetComponent<AmbientKinematicBody>();
    world.StepFrames(1);
    EXPECT_EQ(box.layer(), AmbientKinematicBody::kIgnoreRaycastLayer) << "ray casts pass it";
    auto* body = box.GetComponent<Rigidbody>();
    GameObject* hero = GameObject::Create("Hero");
    hero->SetTag("Player");
    GameObject* stranger = GameObject::Create("Stranger");
    light->Touch(*stranger);
    EXPECT_TRUE(body->isKinematic()) << "only the hero and cones move it";
    light->Touch(*hero);
    EXPECT_FALSE(body->isKinematic());
    world.AdvanceSeconds(3.0f);
    light->Touch(*hero);
    // Seven seconds after the first touch but only four after the second. Had the first wait kept
    // running, the box would have settled at 5 s; now it is due at 8 s, and the last check falls
    // at 8.2 s.
    world.AdvanceSeconds(4.0f);
    EXPECT_FALSE(body->isKinematic()) << "the second touch restarted the wait";
    world.AdvanceSeconds(1.2f);
    EXPECT_TRUE(body->isKinematic());
}

}  // namespace
