// Waypoint pedestrians: the next waypoint at dead ends and branches, the spawner's start points, the stop 2.5
// short of a target, the crossing's phases and the hold at a stopping crossing, and the hit relay's one death.
#include <vector>

#include <gtest/gtest.h>

#include "city/PedestrianController.h"
#include "city/PedestrianNavigation.h"
#include "city/PedestrianSpawner.h"
#include "city/PedestrianStopGoManager.h"
#include "city/PedestrianStopGoTrigger.h"
#include "city/PedestrianWaypoint.h"
#include "city/WantedLevelManager.h"
#include "content/ContentRegistry.h"
#include "content/city/PolicePrefabs.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "hero/IHitable.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// Runs waypoint pedestrians in a simulated world and checks where they are, or what they report,
// after a set number of frames. The tests lay out waypoints with Point, link them by hand in both
// directions, then either ask PedestrianNavigation for a step directly or let the world move a
// walker. Direction 0 follows nextWaypoint and 1 follows previousWaypoint throughout. GoogleTest
// builds a fresh fixture, and so a fresh world, for each test; the tests that place the pedestrian
// prefab register the content first.
class WaypointPedestrianTest : public ::testing::Test {
protected:
    engine::testing::World world;

    PedestrianWaypoint& Point(const Vector3& at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Waypoint", parent);
        go->transform().SetPosition(at);
        return *go->AddComponent<PedestrianWaypoint>();
    }
};

TEST_F(WaypointPedestrianTest, TheNextWaypointTurnsAtDeadEndsAndTakesBranchesByTheirRatio) {
    PedestrianWaypoint& a = Point({0, 0, 0});
    PedestrianWaypoint& b = Point({0, 0, 10});
    PedestrianWaypoint& c = Point({0, 0, 20});
    PedestrianWaypoint& side = Point({10, 0, 10});
    a.nextWaypoint = &b;
    b.previousWaypoint = &a;
    b.nextWaypoint = &c;
    c.previousWaypoint = &b;
    struct Case {
        const char* name;
        PedestrianWaypoint* from;
        int direction;
        float ratio, roll;
        PedestrianWaypoint* want;
        int wantDirection;
    };
    // A roll at or below the ratio takes the branch. From b, direction 1, ratio 0.5 and roll 1.0
    // stay on the path and give a; roll 0.5 against ratio 0.5 gives side. The rows sit on the
    // edges: 0.0001 must miss at ratio 0, and 1.0 must still branch at ratio 1. Ends a and c have
    // no branches, so even roll 0 can just turn them round: c with direction 0 has no next, giving
    // b and direction 1.
    const Case cases[] = {
        {"along the path", &b, 0, 0.5f, 1.0f, &c, 0},
        {"back along the path", &b, 1, 0.5f, 1.0f, &a, 1},
        {"the end turns back", &c, 0, 0.5f, 0.0f, &b, 1},
        {"the start turns back", &a, 1, 0.5f, 0.0f, &b, 0},
        {"ratio 0 never branches", &b, 0, 0.0f, 0.0001f, &c, 0},
        {"ratio 1 always branches", &b, 1, 1.0f, 1.0f, &side, 1},
        {"ratio 0.5 branches at a low roll", &b, 0, 0.5f, 0.5f, &side, 0},
    };
    b.branches = {&side};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Five rows share b, so the ratio has to be written again before each call; otherwise a
        // row would run with the ratio of the one before.
        k.from->branchRatio = k.ratio;
        const PedestrianNavigation::Step step = PedestrianNavigation::Next(*k.from, k.direction, k.roll, 0);
        EXPECT_EQ(step.waypoint, k.want);
        EXPECT_EQ(step.direction, k.wantDirection);
    }
}

TEST_F(WaypointPedestrianTest, SpawnersStartOnAllButTheLastChildAndNeedChildrenAndTemplates) {
    // A fixed seed makes the 400 draws below the same on every run, so the checks for a non-zero
    // count cannot fail now and then by chance.
    Random::InitState(3);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 400; ++i) ++seen[static_cast<std::size_t>(PedestrianSpawner::StartIndex(4))];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(seen[3], 0) << "the last child is never a start";
    // With a single child, leaving out the last one would leave nothing to start on, so index 0 is
    // expected here although it is also the last.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PedestrianSpawner::StartIndex(1), 0);

    content::ContentRegistry::RegisterAll();
    auto make = [this](bool children, bool templates) {
        GameObject* go = GameObject::Create("Graph");
        // The object stays inactive while its spawner, child and templates are put in place, and
        // is switched on at the end. The spawner therefore starts with its final wiring and not
        // with the defaults.
        go->SetActive(false);
        auto* spawner = go->AddComponent<PedestrianSpawner>();
        spawner->pedestriansToSpawn = 3;
        if (children) Point({0, 0, 0}, &go->transform());
        if (templates) spawner->pedestrianTemplates = {*PrefabRegistry::Find(content::city::kWaypointPedestrianPrefab)};
        go->SetActive(true);
    };
    make(false, true);
    make(true, false);
    // Both incomplete spawners ask for 3 pedestrians and must yield none. They remain in the
    // world, so the later count of exactly 3 also shows that they are still idle.
    world.StepFrames(5);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(content::city::kPedestrianTag).size(), 0u);
    make(true, true);
    world.StepFrames(5);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(content::city::kPedestrianTag).size(), 3u) << "one a frame";
}

TEST_F(WaypointPedestrianTest, APedestrianStopsTwoAndAHalfShortThenHeadsForTheNext) {
    PedestrianWaypoint& a = Point({0, 0, 10});
    PedestrianWaypoint& b = Point({0, 0, 20});
    // Zero width leaves no sideways spread around the waypoints, so the distance to the target can
    // be read from z alone.
    a.width = b.width = 0.0f;
    a.nextWaypoint = &b;
    b.previousWaypoint = &a;
    GameObject* go = GameObject::Create("Walker");
    auto* walker = go->AddComponent<PedestrianController>();
    auto* nav = go->AddComponent<PedestrianNavigation>();
    nav->currentWaypoint = &a;
    world.StepFrames(1);
    // Set after the first frame so that whatever start-up leaves in the field is overwritten;
    // direction 0 makes b the follower of a.
    nav->direction = 0;
    float closest = 100.0f;
    // At most 1800 frames, 30 seconds at 60 a second. The loop ends on the frame in which the
    // target changes, so closest is never measured on the way to b.
    for (int i = 0; i < 60 * 30 && nav->currentWaypoint.get() == &a; ++i) {
        world.StepFrames(1);
        // The target is at z = 10, so a walker at z = 7.5 gives 2.5. The smallest value seen is
        // the distance at which a counted as reached.
        closest = std::min(closest, 10.0f - go->transform().position().z);
    }
    EXPECT_EQ(nav->currentWaypoint.get(), &b);
    EXPECT_NEAR(closest, 2.5f, 0.05f) << "reached 2.5 short of the first target";
    EXPECT_FALSE(walker->reachedDestination);
}

TEST_F(WaypointPedestrianTest, ACrossingAlternatesEveryTenToThirtySecondsAndHoldsWalkersWhileStopping) {
    GameObject* crossing = GameObject::Create("Crossing");
    auto* phases = crossing->AddComponent<PedestrianStopGoManager>();
    GameObject* side = GameObject::Create("Side", &crossing->transform());
    auto* box = side->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({4, 2, 1});
    side->transform().SetLocalPosition({0, 1, 5});
    auto* trigger = side->AddComponent<PedestrianStopGoTrigger>();
    trigger->direction = 0;
    world.StepFrames(1);

    float phaseStart = 0.0f, t = 0.0f;
    bool phase = phases->GetStopWalking();
    // 7200 frames make 120 seconds. With no phase longer than about 30, several changes fall
    // inside the run and each one is measured.
    for (int i = 0; i < 60 * 120; ++i) {
        world.StepFrames(1);
        t += 1.0f / 60.0f;
        if (phases->GetStopWalking() != phase) {
            const float length = t - phaseStart;
            EXPECT_GE(length, 10.0f - 1e-3f);
            // A change is seen on a frame boundary, so a phase may look up to one frame longer
            // than its 30 seconds; the extra 0.001 absorbs rounding in the summed t.
            EXPECT_LE(length, 30.0f + 1.0f / 60.0f + 1e-3f);
            phase = phases->GetStopWalking();
            phaseStart = t;
        }
    }
    EXPECT_EQ(trigger->stopWalking, phases->GetStopWalking()) << "the trigger follows its crossing";

    // Wait for a stopping phase, then walk a pedestrian in along the trigger's direction.
    while (!phases->GetStopWalking() || phases->GetCurWaitTime() < 8.0f) world.StepFrames(1);
    // At least 8 seconds of the stopping phase remain here. The steps up to the second position
    // check use about 5.5, so the phase cannot end before the hold has been checked.
    content::ContentRegistry::RegisterAll();
    GameObject& walker = content::Place(content::city::kWaypointPedestrianPrefab);
    PedestrianWaypoint& far = Point({0, 0, 40});
    far.width = 0.0f;
    walker.GetComponent<PedestrianNavigation>()->currentWaypoint = &far;
    // The trigger box is 1 deep around z = 5, so it spans 4.5 to 5.5. Starting at z = 2 and
    // heading for z = 40, the walker enters it from the front, in direction 0 like the trigger.
    walker.transform().SetPosition({0, 0, 2});
    world.StepFrames(1);
    walker.GetComponent<PedestrianNavigation>()->direction = 0;
    auto* controller = walker.GetComponent<PedestrianController>();
    world.AdvanceSeconds(4.5f);
    EXPECT_EQ(trigger->pc.get(), controller);
    EXPECT_TRUE(controller->stopWalking) << "held at the stopping crossing";
    const float held = walker.transform().position().z;
    world.AdvanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(walker.transform().position().z, held);
    // The remaining time is read now, after the walk and hold have used part of it; the extra 1.6
    // seconds give the release time to reach the walker.
    world.AdvanceSeconds(phases->GetCurWaitTime() + 1.6f);
    EXPECT_FALSE(controller->stopWalking) << "let go once the phase has run out";
}

TEST_F(WaypointPedestrianTest, TwoHitsThroughTheRelayRunOneDeathOneStarAndOneCivilianReport) {
    content::ContentRegistry::RegisterAll();
    auto* wanted = GameObject::Create("Wanted")->AddComponent<WantedLevelManager>();
    wanted->m_wantedLevelUI.stars.resize(5);
    GameObject::Create("Scene")->AddComponent<LocalGameManager>();
    std::vector<VictimType> reports;
    // The callback holds a reference to reports, which is declared before sub and therefore
    // destroyed after it.
    auto sub = LocalGameManager::playerCausedVoilenceEvent.Subscribe([&reports](VictimType v) { reports.push_back(v); });
    GameObject& walker = content::Place(content::city::kWaypointPedestrianPrefab);
    world.StepFrames(1);
    auto* hit = walker.GetComponent<QRV::IHitable>();
    ASSERT_TRUE(hit);
    // The second hit lands in the same frame as the first, before any update could remove the
    // walker. It must add neither a report nor a star.
    hit->ApplyDamage(10.0f, false, Vector3::zero);
    hit->ApplyDamage(10.0f, false, Vector3::zero);
    EXPECT_EQ(reports, std::vector<VictimType>{VictimType::CIVILIAN});
    EXPECT_EQ(wanted->m_wantedLevelUI.totalStarsActive, 1);
    EXPECT_TRUE(walker.GetComponent<PedestrianController>()->stopWalking);
    // The Ref can be tested after the object is destroyed, which the plain walker reference
    // cannot. The two checks bracket the 5 seconds: present at 4.5, gone at 5.5.
    const Ref<GameObject> body(&walker);
    world.AdvanceSeconds(4.5f);
    EXPECT_TRUE(body) << "the body stays 5 s";
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(body);
}

}  // namespace
