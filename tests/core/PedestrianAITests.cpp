// Waypoint walkers: the loop over a path's points, the single-point and empty paths, and the hidden markers.
#include <gtest/gtest.h>

#include "core/PedestrianAI.h"
#include "core/Waypoint.h"
#include "core/WaypointManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PedestrianAITest : public ::testing::Test {
protected:
    engine::testing::World world;

    // Builds a path and a walker at a chosen spot. With four points, Point0 and Point2 sit
    // directly under Path, Point1 under Point0 and Point3 under Point2. An empty list leaves Path
    // without children.
    PedestrianAI* MakeWalker(const Vector3& at, std::initializer_list<Vector3> points, float speed = 2.0f) {
        GameObject* path = GameObject::Create("Path");
        GameObject* parent = path;
        int i = 0;
        for (const Vector3& p : points) {
            // Every other point nests under the one before: the walk follows hierarchy order at all depths.
            GameObject* point = GameObject::Create("Point" + std::to_string(i), &(i % 2 ? *parent : *path).transform());
            // Set after parenting, so the listed coordinates are where the point ends up and
            // nesting does not shift them.
            point->transform().SetPosition(p);
            parent = point;
            ++i;
        }
        GameObject* walker = GameObject::Create("Walker");
        walker->transform().SetPosition(at);
        auto* ai = walker->AddComponent<PedestrianAI>();
        ai->path = &path->transform();
        ai->speed = speed;
        return ai;
    }
};

TEST_F(PedestrianAITest, LoopsOverEveryPointInHierarchyOrder) {
    PedestrianAI* ai = MakeWalker({0, 0, 0}, {{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 0}}, 10.0f);
    world.StepFrames(1);
    ASSERT_EQ(ai->nodes.size(), 4u);
    EXPECT_EQ(ai->nodes[1]->gameObject().name(), "Point1");
    EXPECT_EQ(ai->nodes[1]->parent(), ai->nodes[0].get());
    // Starting on point 0 it heads for point 1 at once, and comes back round to point 0.
    bool reachedLast = false, wrapped = false;
    // Wrapping is proved by seeing target 3 first and target 1 later, since the walk must pass
    // point 0 in between. The cap of 1800 frames turns a stuck walker into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 30 && !wrapped; ++frame) {
        world.StepFrames(1);
        if (ai->currentNode == 3) reachedLast = true;
        if (reachedLast && ai->currentNode == 1) wrapped = true;
    }
    EXPECT_TRUE(reachedLast);
    EXPECT_TRUE(wrapped);
}

TEST_F(PedestrianAITest, StepIsScaledTwiceAndNeverOvershoots) {
    PedestrianAI* ai = MakeWalker({0, 0, 0}, {{0, 0, 10}}, 3.0f);
    world.StepFrames(1);
    const float before = ai->transform().position().z;
    world.StepFrames(1);
    const float step = 3.0f / 60.0f;
    // At speed 3 and 60 frames per second, step is 0.05 and its square 0.0025. A walker that
    // scaled only once would move 0.05 and miss the tolerance by far.
    EXPECT_NEAR(ai->transform().position().z - before, step * step, 1e-4f);
    // 600 s is 36000 frames; at 0.0025 a frame that would be 90 units for a 10 unit walk. The
    // bounds therefore test where the walker settles, which may be a little short of the point.
    world.AdvanceSeconds(600.0f);
    EXPECT_LE(ai->transform().position().z, 10.0f);
    EXPECT_GT(ai->transform().position().z, 9.0f);
}

TEST_F(PedestrianAITest, SinglePointWalkerStaysOnIt) {
    PedestrianAI* ai = MakeWalker({0, 0, 0.1f}, {{0, 0, 0}});
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(ai->currentNode, 0);
    EXPECT_LT(Vector3::Distance(ai->transform().position(), Vector3(0, 0, 0)), 0.3f);
}

TEST_F(PedestrianAITest, EmptyOrMissingPathDoesNothing) {
    PedestrianAI* empty = MakeWalker({1, 0, 1}, {});
    // Unlike the first walker, whose path exists but has no points, this one has no path at all.
    // Its speed is set so that standing still cannot be put down to a zero speed.
    auto* noPath = GameObject::Create("NoPath")->AddComponent<PedestrianAI>();
    noPath->speed = 2.0f;
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(empty->nodes.empty());
    EXPECT_EQ(empty->transform().position(), Vector3(1, 0, 1));
    EXPECT_EQ(noPath->transform().position(), Vector3(0, 0, 0));
}

TEST(Waypoint, MarkersAreHiddenAndRegistered) {
    engine::testing::World world;
    GameObject* marked = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Marked");
    marked->AddComponent<Waypoint>();
    // This object has no MeshRenderer, so a waypoint with nothing to hide must still start and be
    // counted.
    GameObject::Create("Bare")->AddComponent<Waypoint>();
    auto* manager = GameObject::Create("WaypointManager")->AddComponent<WaypointManager>();
    world.StepFrames(1);
    EXPECT_FALSE(marked->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(manager->Waypoints.size(), 2u);
}

}  // namespace
