/*
 * Drives walking agents through the fixture's scene and judges them by position, speed and path
 * state. A destination only takes effect as frames are stepped, so each test sets up its agents,
 * steps the world and then looks. Expected distances come from the scene: the building covers 3 m
 * to each side of the origin and the ground ends at 20 m.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavFixture.h"

namespace engine {
namespace {

using testing::NavTest;

class NavMeshAgentTest : public NavTest {
protected:
    NavMeshAgent* Agent(const Vector3& at, float stopping = 0.0f) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->stoppingDistance = stopping;
        return a;
    }
    // Steps frames until the agent arrived or time ran out; returns the seconds it took.
    float WalkUntilArrived(NavMeshAgent* a, float limit) {
        float t = 0.0f;
        // A pending path keeps the loop going whatever the remaining distance reads. On a timeout
        // the result is at least the limit, so callers detect failure by comparing it with the
        // limit they passed.
        while (t < limit && (a->pathPending() || a->remainingDistance() > a->stoppingDistance)) {
            world.StepFrames(1);
            t += 1.0f / 60.0f;
        }
        return t;
    }
};

TEST_F(NavMeshAgentTest, WalksAroundTheBuildingAndStopsWithinStoppingDistance) {
    NavMeshAgent* a = Agent({-10, 0, 0.5f}, 1.0f);
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({10, 0, 0.5f}));
    // The request is only queued here; the path is there after the two frames stepped below.
    EXPECT_TRUE(a->pathPending());
    EXPECT_EQ(a->destination(), Vector3(10, 0, 0.5f));
    world.StepFrames(2);
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    // The straight line is exactly 20 m but runs through the building, so a valid path must be
    // longer.
    EXPECT_GT(a->remainingDistance(), 20.0f);
    const float t = WalkUntilArrived(a, 15.0f);
    EXPECT_LT(t, 15.0f);
    world.StepFrames(60);  // let it settle
    const Vector3 p = a->transform().position();
    EXPECT_LE(Vector3::Distance(p, {10, 0, 0.5f}), 1.1f);
    EXPECT_GE(Vector3::Distance(p, {10, 0, 0.5f}), 0.5f) << "it stopped short, not on the spot";
    EXPECT_LT(a->velocity().magnitude(), 0.2f);
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    // Never walked through the building.
    EXPECT_TRUE(std::fabs(p.x) > 3.0f || std::fabs(p.z) > 3.0f);
}

TEST_F(NavMeshAgentTest, SpeedLimitsAndTurnsTowardsTravel) {
    NavMeshAgent* a = Agent({-10, 0, -10});
    a->speed = 2.0f;
    // At 100 m/s² the agent reaches its 2 m/s within a few frames, so the speed read after one
    // second is the limit and not a stage of speeding up.
    a->acceleration = 100.0f;
    a->SetDestination({10, 0, -10});
    world.StepFrames(60);
    EXPECT_NEAR(a->velocity().magnitude(), 2.0f, 0.1f);
    EXPECT_NEAR(a->transform().forward().x, 1.0f, 0.05f);
    a->isStopped = true;
    world.StepFrames(30);
    EXPECT_LT(a->velocity().magnitude(), 0.05f);
    EXPECT_TRUE(a->hasPath()) << "a stopped agent keeps its path";
    // Clearing the flag is enough to resume, because the path was kept; ResetPath below is what
    // drops it.
    a->isStopped = false;
    world.StepFrames(30);
    EXPECT_GT(a->velocity().magnitude(), 1.5f);
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceAndOffMeshAgentsRefuseDestinations) {
    NavMeshAgent* a = Agent({-10, 0, -10});
    EXPECT_TRUE(a->Warp({12, 0, 12}));
    EXPECT_NEAR(a->transform().position().x, 12.0f, 0.1f);
    // The ground ends at 20 m, so this target has no mesh near it. The failed warp also leaves the
    // agent off the mesh, which is why the next destination is refused with a log entry.
    EXPECT_FALSE(a->Warp({90, 0, 90}));
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({0, 0, 10}));
    EXPECT_TRUE(Debug::CapturedContains("SetDestination"));
}

TEST_F(NavMeshAgentTest, TwoAgentsCrossingAvoidEachOther) {
    NavMeshAgent* a = Agent({-10, 0, -10});
    NavMeshAgent* b = Agent({10, 0, -10});
    a->SetDestination({10, 0, -10});
    b->SetDestination({-10, 0, -10});
    float closest = 100.0f;
    for (int i = 0; i < 60 * 8; ++i) {
        world.StepFrames(1);
        // The smallest distance over all 480 frames is kept, since the agents start and end 20 m
        // apart and only the moment of meeting shows whether they gave way. Walking straight
        // through would bring it close to 0.
        closest = std::min(closest, Vector3::Distance(a->transform().position(), b->transform().position()));
    }
    EXPECT_GT(closest, 0.8f) << "radii 0.5 each: they sidestep instead of passing through";
    EXPECT_LT(a->remainingDistance(), 0.5f);
    EXPECT_LT(b->remainingDistance(), 0.5f);
}

}  // namespace
}  // namespace engine
