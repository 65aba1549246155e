// Pooled pedestrians: the kill roads and what each pays, the health pickup of every third counted kill, the
// live count across kills, despawns, tornado kills and reuse, the spawner's placement and the melee reaction.
#include <algorithm>
#include <cmath>

#include "city/DestroyablePedestrian.h"
#include "city/MeleeAttackHitEffetAndParticles.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "platform/traffic/PedestrianWalker.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

// The fixture sets up a traffic manager, a spawner and a player, and Spawn adds pedestrians one at
// a time. Three results are shared by the tests: the manager's live count, the spawner's count of
// kills that lead to pickups, and the points and violence reports gathered by the base fixture.
// Spawn counts the pedestrian in before activating it, and the test that reuses a pooled body
// repeats that order.
class PedestrianTest : public StreetTest {
protected:
    traffic::TrafficManager* traffic = nullptr;
    traffic::TrafficSpawner* spawner = nullptr;
    GameObject* player = nullptr;

    void SetUp() override {
        Enter();
        // The area must be registered before the placement test looks up its index by name.
        NavAreas::Register("Pedestrian", 1.0f);
        player = GameObject::Create("Player");
        traffic = GameObject::Create("TrafficManager")->AddComponent<traffic::TrafficManager>();
        traffic->player = &player->transform();
        spawner = GameObject::Create("Spawner")->AddComponent<traffic::TrafficSpawner>();
        // The pickup is an empty object with its own tag, which is all that Pickups needs to count
        // the drops.
        spawner->healthPickup = {"TestPickup", [](GameObject& root) { root.SetTag("TestPickup"); }};
        world.StepFrames(1);
    }

    // A pooled pedestrian from the content, placed and counted as the spawner would.
    DestroyablePedestrian& Spawn(const Vector3& at = {0.0f, 0.0f, 5.0f}) {
        GameObject& go = content::Place(content::city::kPedestrianPrefab);
        go.transform().SetPosition(at);
        traffic->AddCivilian(go);
        go.SetActive(true);
        // One frame lets the new pedestrian start before a test strikes it.
        world.StepFrames(1);
        return *go.GetComponent<DestroyablePedestrian>();
    }

    int Pickups() const { return static_cast<int>(GameObject::FindGameObjectsWithTag("TestPickup").size()); }
};

TEST_F(PedestrianTest, ARecordOfZeroLeavesFullHealthAndAnyBlowKillsAndPaysFifty) {
    DestroyablePedestrian& p = Spawn();
    p.OnHit(shooter_kit::HitInfo::Of(0.0f));
    EXPECT_FLOAT_EQ(p.currentHealth, 100.0f);
    EXPECT_FALSE(p.isKilled);
    // Half a point out of 100 would leave 99.5 if it were subtracted, so the kill shows that the
    // size of a blow doesn't matter on this road.
    p.ApplyDamage(0.5f, false, Vector3::zero);
    EXPECT_TRUE(p.isKilled);
    EXPECT_FALSE(p.gameObject().GetComponent<traffic::PedestrianWalker>()->enabled());
    EXPECT_EQ(violence, std::vector<VictimType>{VictimType::CIVILIAN});
    // Both damage roads are tried on the body, since each of them could pay for a kill.
    p.ApplyDamage(100.0f, false, Vector3::zero);
    p.OnHit(shooter_kit::HitInfo::Of(500.0f));
    EXPECT_EQ(Credited(), DestroyablePedestrian::kKillPoints) << "a dead pedestrian pays nothing more";
}

TEST_F(PedestrianTest, KillVariantsPayNothingAndOnlyTheWebKeepsQuietAboutViolence) {
    struct Case {
        const char* name;
        // A pointer to member lets the three kill methods run through the same loop body.
        void (DestroyablePedestrian::*kill)();
        bool violence;
    };
    const Case cases[] = {{"ray shot", &DestroyablePedestrian::KillNPC, true},
                          {"rope drag", &DestroyablePedestrian::RopeKill, true},
                          {"web", &DestroyablePedestrian::SpecialKill, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the whole test, so it is emptied to count the reports of this case
        // alone.
        violence.clear();
        DestroyablePedestrian& p = Spawn();
        (p.*c.kill)();
        EXPECT_TRUE(p.isKilled);
        EXPECT_EQ(violence.size(), c.violence ? 1u : 0u);
    }
    // Checked after the loop, so the zero covers all three kill methods together.
    EXPECT_EQ(Credited(), 0);
    EXPECT_EQ(spawner->kills(), 0) << "no counted kill";
}

TEST_F(PedestrianTest, TheThirdAndSixthCountedKillDropAPickupOneUnitAboveTheBody) {
    for (int i = 1; i <= 6; ++i) {
        // Bodies stand 3 apart along x, which gives the third one a place of its own at x = 9 for
        // the pickup check.
        DestroyablePedestrian& p = Spawn({static_cast<float>(i) * 3.0f, 0.0f, 5.0f});
        // Uncounted kills between them change nothing.
        Spawn({0.0f, 0.0f, -5.0f}).RopeKill();
        // Odd kills go through ApplyDamage and even ones through OnHit, so the third and sixth are
        // reached only if both roads feed the same counter.
        if (i % 2) p.ApplyDamage(1.0f, false, Vector3::zero);
        else p.OnHit(shooter_kit::HitInfo::Of(100.0f));
        world.StepFrames(1);
        // Integer division gives the expected number of drops: 0, 0, 1, 1, 1, 2 for kills one to
        // six.
        EXPECT_EQ(Pickups(), i / 3) << "after kill " << i;
        if (i == 3) {
            GameObject* pickup = GameObject::FindWithTag("TestPickup");
            ASSERT_TRUE(pickup);
            // The third body lay at (9, 0, 5), so the pickup belongs at (9, 1, 5).
            EXPECT_LT((pickup->transform().position() - Vector3(9.0f, 1.0f, 5.0f)).magnitude(), 1e-3f);
        }
    }
}

TEST_F(PedestrianTest, TheLiveCountDropsOncePerLifeWhicheverRemovalComesFirst) {
    DestroyablePedestrian& killed = Spawn();
    DestroyablePedestrian& tornado = Spawn({3.0f, 0.0f, 5.0f});
    EXPECT_EQ(traffic->liveCivilians(), 2);

    killed.KillNPC();
    tornado.TornadoKill();
    // Both die at the same moment. After 5.2 s only the tornado's victim has been counted off,
    // since the other keeps its place for 10 s or until it is removed.
    world.AdvanceSeconds(5.2f);
    EXPECT_EQ(traffic->liveCivilians(), 1) << "the tornado's body counts off at 5 s";
    EXPECT_TRUE(tornado.gameObject().activeSelf()) << "and stays";

    // The killed body goes back to the pool through a ragdoll before its 10 s are up, and is reused.
    killed.DestroyNPC();
    // The early removal takes the count from 1 to 0, and the delayed one must not take it down
    // again.
    EXPECT_EQ(traffic->liveCivilians(), 0);
    EXPECT_FALSE(killed.gameObject().activeSelf());
    // The second life begins as in Spawn: counted in first, then activated, which must restore
    // health and clear the killed flag.
    traffic->AddCivilian(killed.gameObject());
    killed.gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_FALSE(killed.isKilled);
    EXPECT_FLOAT_EQ(killed.currentHealth, 100.0f);
    // 5.2 s and 5.5 s make 10.7 s since the first death, so a 10 s call left over from that life
    // would have removed the body by now.
    world.AdvanceSeconds(5.5f);
    EXPECT_TRUE(killed.gameObject().activeSelf()) << "the first life's 10 s call was cancelled";
    EXPECT_EQ(traffic->liveCivilians(), 1);

    // Far and unseen, the tornado's body returns; its life was already counted off.
    tornado.gameObject().transform().SetPosition({0.0f, 0.0f, 400.0f});
    world.StepFrames(2);
    EXPECT_FALSE(tornado.gameObject().activeSelf());
    // Only the reused pedestrian is left in the count. A second deduction for the tornado's victim
    // would make this 0.
    EXPECT_EQ(traffic->liveCivilians(), 1);
}

TEST_F(PedestrianTest, ADeadBodyFarAwayStaysWhileACameraSeesIt) {
    GameObject* cam = GameObject::Create("Camera");
    // The far plane is pushed out to 1000 so that a body 160 away is within the camera's view.
    cam->AddComponent<Camera>()->farClipPlane = 1000.0f;
    DestroyablePedestrian& p = Spawn({0.0f, 0.0f, 160.0f});
    p.KillNPC();
    // A few frames are enough for a distant unseen body to be taken away, as the tornado's was
    // after two, so being seen is what keeps this one.
    world.StepFrames(3);
    EXPECT_TRUE(p.gameObject().activeSelf());
    world.AdvanceSeconds(10.2f);
    EXPECT_FALSE(p.gameObject().activeSelf()) << "its 10 s ran out";
    EXPECT_EQ(traffic->liveCivilians(), 0);
}

TEST_F(PedestrianTest, APedestrianIsAFigureWhoseLegsWalkWithTheAnimator) {
    DestroyablePedestrian& p = Spawn();
    Transform* leg = p.transform().Find("Body/Figure/Hips/LeftUpperLeg");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(p.myBody.get(), p.transform().Find("Body/Figure/FarShape")->gameObject().GetComponent<Renderer>())
        << "seen far off by its far shape";
    world.StepFrames(2);
    const Quaternion before = leg->localRotation();
    world.AdvanceSeconds(0.3f);
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // value under 0.999 means the leg has turned by more than about 5 degrees.
    EXPECT_LT(std::fabs(Quaternion::Dot(before, leg->localRotation())), 0.999f) << "the walk clip swings the leg";
}

TEST_F(PedestrianTest, CeateAIHumanPlacesOnlyOnThePedestrianAreaAwayFromPeopleAndCars) {
    // A large sidewalk slab; its nearest point is found from anywhere in the placement sphere.
    GameObject* slab = GameObject::Create("Sidewalk");
    slab->transform().SetPosition({0.0f, -0.5f, 0.0f});
    // One unit thick and centred at y = -0.5, the slab has its top at y = 0, which is why a placed
    // pedestrian must be within 0.5 of that height.
    slab->AddComponent<BoxCollider>()->SetSize({80.0f, 1.0f, 80.0f});
    slab->AddComponent<NavMeshSource>()->area = NavAreas::IndexOf("Pedestrian");
    GameObject& human = content::Place(content::city::kPedestrianPrefab);
    spawner->navSampleDistance = 1.0f;

    // Off the mesh (nothing baked yet): refused.
    EXPECT_FALSE(spawner->CeateAIHuman(human, false));
    ASSERT_TRUE(NavMesh::Build());
    // With 200 to search, the slab can be found from wherever the spawner picks its point. The
    // radius of 1 above belongs to the refusal before the mesh exists.
    spawner->navSampleDistance = 200.0f;
    ASSERT_TRUE(spawner->CeateAIHuman(human, false));
    EXPECT_TRUE(human.activeSelf());
    EXPECT_EQ(traffic->liveCivilians(), 1);
    EXPECT_LT(std::abs(human.transform().position().y), 0.5f);
    world.StepFrames(1);

    // Next to a "Human" or a "Vehicle" marker: refused, the body stays in the pool.
    for (const char* tag : {"Human", "Vehicle"}) {
        SCOPED_TRACE(tag);
        GameObject* blocker = GameObject::Create("Blocker");
        blocker->SetTag(tag);
        auto* box = blocker->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // The box reaches 200 to each side and covers the whole 80 by 80 slab, so no chosen point
        // is free of it.
        box->SetSize({400.0f, 400.0f, 400.0f});
        GameObject& other = content::Place(content::city::kPedestrianPrefab);
        world.StepFrames(1);
        EXPECT_FALSE(spawner->CeateAIHuman(other, false));
        EXPECT_FALSE(other.activeSelf());
        // Removed at once, so the first blocker can't cause the refusal meant for the second tag.
        DestroyImmediate(blocker);
    }
    EXPECT_EQ(traffic->liveCivilians(), 1);
}

TEST_F(PedestrianTest, AMeleeBlowPlaysOneReactionASecondFrontOrBack) {
    DestroyablePedestrian& p = Spawn();
    auto* melee = p.gameObject().GetComponent<MeleeAttackHitEffetAndParticles>();
    ASSERT_TRUE(melee && melee->knifeCutSound);
    // One unit behind the back, to pick the back reaction.
    const Vector3 behind = p.transform().position() - p.transform().forward();
    p.ApplyDamage(10.0f, false, behind);
    EXPECT_TRUE(melee->knifeCutSound->isPlaying());
    EXPECT_FALSE(melee->canApplyDamage);
    // Silencing the sound by hand makes a second start visible. Otherwise the first one could
    // still be playing.
    melee->knifeCutSound->Stop();
    // Sent to the reaction component directly, because the first blow has already killed the
    // pedestrian.
    melee->ApplyDamage(10.0f, false, behind);
    EXPECT_FALSE(melee->knifeCutSound->isPlaying()) << "held for a second";
    world.AdvanceSeconds(1.1f);
    EXPECT_TRUE(melee->canApplyDamage);
    EXPECT_EQ(Credited(), DestroyablePedestrian::kKillPoints);
}

}  // namespace
