// The route line over the navigation mesh (its once-per-target event, inactive targets, heights, lost paths,
// the start following the player into a car) and the road-node route builder over the road graph.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "city/DriveVehicleScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "hero/PlayerManager.h"
#include "platform/roadgraph/RoadGraph.h"
#include "quests/DrawPathBasedOnPlayerAndQuestLocation.h"
#include "quests/MapPathCreatorRoadNodes.h"
#include "quests/PathTarget.h"
#include "quests/QuestCutsceneObject.h"
#include "quests/QuestScript.h"
#include "quests/RotateRobotAfterDialogueContinuePressed.h"
#include "quests/mapPathCreator.h"
#include "tests/engine/nav/NavFixture.h"

namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;

// NavTest supplies the world and the mesh; this fixture adds one mapPathCreator with its two line
// renderers. The event callback checks its arguments at every raise, so each test built on it
// verifies them without asking.
class RouteTest : public engine::testing::NavTest {
protected:
    mapPathCreator* route = nullptr;
    LineRenderer* minimap = nullptr;
    LineRenderer* road = nullptr;
    // Built by member initialisers, which run after the base class is constructed, so both end
    // points exist by the time SetUp places them.
    GameObject* start = GameObject::Create("Player");
    GameObject* target = GameObject::Create("Target");
    int events = 0;
    engine::Subscription event_;

    void SetUp() override {
        // An override replaces the base version, so it must be called by hand, and first, because
        // the rest builds on the scene it prepares.
        NavTest::SetUp();
        GameObject* go = GameObject::Create("Route");
        route = go->AddComponent<mapPathCreator>();
        minimap = GameObject::Create("MinimapLine", &go->transform())->AddComponent<LineRenderer>();
        road = GameObject::Create("RoadLine", &go->transform())->AddComponent<LineRenderer>();
        route->minimapLineRenderer = minimap;
        route->onRoadLineRenderer = road;
        // The fixed height of the road line, which holds as long as showOnRoadLine is off.
        route->onRoadYPosition = 0.3f;
        start->transform().SetPosition({-10, 0, 0});
        target->transform().SetPosition({10, 0, 0});  // behind the building: the path bends round it
        route->StartTransform = &start->transform();
        world.StepFrames(1);
        // Subscribed after the first frame and before any target is set, so the counter starts
        // from zero for the tests' own targets.
        event_ = mapPathCreator::pathCalculationStartedEvent.Subscribe([this](bool started, LineRenderer* line) {
            EXPECT_TRUE(started);
            EXPECT_EQ(line, road);
            ++events;
        });
    }
};

TEST_F(RouteTest, BothLinesFollowThePathAndTheEventComesOncePerTarget) {
    route->SetTarget(&target->transform());
    // Three frames on one target still raise a single event, because only the first computation
    // after a new target announces itself.
    world.StepFrames(3);
    EXPECT_EQ(events, 1);
    // A straight path would have two points, so a third one shows the bend.
    ASSERT_GE(minimap->positionCount(), 3) << "round the building";
    ASSERT_EQ(road->positionCount(), minimap->positionCount());
    EXPECT_EQ(route->wayPoint.size(), static_cast<std::size_t>(minimap->positionCount()));
    for (int i = 0; i < minimap->positionCount(); ++i) {
        // Both lines share their points and differ only in height: the minimap line lies at -120
        // and the road line at onRoadYPosition.
        EXPECT_FLOAT_EQ(minimap->GetPosition(i).y, -120.0f);
        EXPECT_FLOAT_EQ(road->GetPosition(i).y, 0.3f);
        EXPECT_FLOAT_EQ(road->GetPosition(i).x, minimap->GetPosition(i).x);
    }
    EXPECT_NEAR(minimap->GetPosition(minimap->positionCount() - 1).x, 10.0f, 0.5f);

    // The player moves: the line follows, with no new event.
    start->transform().SetPosition({-10, 0, 8});
    world.StepFrames(1);
    EXPECT_NEAR(minimap->GetPosition(0).z, 8.0f, 0.5f);
    EXPECT_EQ(events, 1);
    // The same target is set again and the calculation restarted before a frame runs. Each call
    // arms the event anew, but they share one computation, so the count goes from 1 to 2 and not
    // to 3.
    route->SetTarget(&target->transform());
    route->StartCalculation(true);
    world.StepFrames(2);
    EXPECT_EQ(events, 2) << "once after each new target or start, at the first computation";

    // Laid at the player's height instead.
    route->showOnRoadLine = true;
    start->transform().SetPosition({-10, 2.0f, 8});
    world.StepFrames(1);
    // The line lies one unit above the player: a height of 2.0 gives 3.0 at each point, and
    // onRoadYPosition no longer counts.
    for (int i = 0; i < road->positionCount(); ++i) EXPECT_FLOAT_EQ(road->GetPosition(i).y, 3.0f);
}

TEST_F(RouteTest, AnInactiveTargetEmptiesTheLinesUntilItComesBack) {
    route->SetTarget(&target->transform());
    world.StepFrames(1);
    // Kept so that the redrawn path can be compared point count for point count.
    const int drawn = minimap->positionCount();
    ASSERT_GE(drawn, 2);
    target->SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(minimap->positionCount(), 0);
    EXPECT_EQ(road->positionCount(), 0);
    // The request stays armed while the target is inactive, which is why the path returns later
    // without another SetTarget.
    EXPECT_TRUE(route->startCalculation);
    target->SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(minimap->positionCount(), drawn);
}

TEST_F(RouteTest, WithNoPathTheLinesKeepTheLastOneAndTheEventStillComes) {
    route->SetTarget(&target->transform());
    world.StepFrames(1);
    // Copied by value, so later changes to the renderer cannot alter what the test compares
    // against.
    const std::vector<Vector3> last = minimap->positions();
    GameObject* offMesh = GameObject::Create("OffTheMesh");
    offMesh->transform().SetPosition({300, 0, 300});
    route->SetTarget(&offMesh->transform());
    world.StepFrames(2);
    // One event for each of the two targets: it marks the start of a computation, not the finding
    // of a path.
    EXPECT_EQ(events, 2);
    EXPECT_EQ(minimap->positions(), last);

    // Unlike a lost path, which leaves the last line standing, the reset empties the line,
    // switches its renderer off and ends the calculation.
    route->DisablePathCalculation();
    EXPECT_FALSE(minimap->enabled());
    EXPECT_EQ(minimap->positionCount(), 0);
    world.StepFrames(1);
    EXPECT_EQ(minimap->positionCount(), 0) << "no calculation after the reset";
}

TEST_F(RouteTest, TheRouteStartFollowsThePlayerIntoTheCarAndTheQuestSetsItsEnd) {
    GameObject* hero = GameObject::Create("Hero");
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    players->robot = hero;
    auto* draw = GameObject::Create("DrawPath")->AddComponent<DrawPathBasedOnPlayerAndQuestLocation>();
    // Wired before the frame below, so the component starts with its route creator in place.
    draw->m_PathCreator = route;
    world.StepFrames(1);
    GameObject* car = GameObject::Create("Car");
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &car->transform());
    EXPECT_EQ(route->StartTransform.get(), &car->transform());
    // The event carries the car on the way out too, yet the start must return to the hero, which
    // is the player manager's robot.
    DriveVehicleScript::playerInVehicleEvent.Raise(false, &car->transform());
    EXPECT_EQ(route->StartTransform.get(), &hero->transform());

    // Hands over the fixture's start marker, at x = -10, as the new player for the path drawn at
    // the end of this test.
    PlayerManager::playerChangedEvent.Raise(nullptr, &start->transform());
    GameObject* questGo = GameObject::Create("Quest");
    // Kept inactive so that its opening sequence does not run; the enabled event is raised by hand
    // instead.
    questGo->SetActive(false);
    auto* quest = questGo->AddComponent<QuestScript>();
    quest->questLocation = &target->transform();
    QuestScript::questEnabledEvent.Raise(quest);
    EXPECT_EQ(route->EndTransform.get(), &target->transform());
    EXPECT_FALSE(route->startCalculation) << "the quest names the end; calculation waits for its ask";

    // The calculation needs both the flag and the end of the cut-scene. The asking record starting
    // is not enough, nor is the plain one ending; only the asking one ending sets it off.
    QuestCutsceneObject plain, asking;
    asking.enablepathCalculationOnDisable = true;
    QuestScript::cutsceneEnabledEvent.Raise(&asking, true);
    QuestScript::cutsceneEnabledEvent.Raise(&plain, false);
    EXPECT_FALSE(route->startCalculation);
    QuestScript::cutsceneEnabledEvent.Raise(&asking, false);
    EXPECT_TRUE(route->startCalculation);
    world.StepFrames(1);
    EXPECT_GE(minimap->positionCount(), 2);
}

TEST_F(RouteTest, PathTargetsAndTheTurnMarker) {
    GameObject* marker = GameObject::Create("Marker");
    // Switched off while PathTarget is added, so that the later activation makes the marker the
    // route's end and starts the calculation.
    marker->SetActive(false);
    marker->AddComponent<PathTarget>();
    marker->SetActive(true);
    EXPECT_EQ(route->EndTransform.get(), &marker->transform());
    EXPECT_TRUE(route->startCalculation);
    // The answer depends on the object at the route's end: false without the turn component, true
    // once it is added, and false again when there is no end at all.
    EXPECT_FALSE(route->RotateAfterContinue());
    marker->AddComponent<RotateRobotAfterDialogueContinuePressed>();
    EXPECT_TRUE(route->RotateAfterContinue());
    route->EndTransform = nullptr;
    EXPECT_FALSE(route->RotateAfterContinue());
}

// Road nodes in a row along x, 10 m apart, each a trigger sphere on its layer.
class RoadRouteTest : public ::testing::Test {
protected:
    // A layer number, not a mask; the builder gets it shifted, as 1 << 10 = 1024.
    static constexpr int kLayer = 10;
    engine::testing::World world;
    std::shared_ptr<platform::roadgraph::RoadGraph> graph = std::make_shared<platform::roadgraph::RoadGraph>();
    MapPathCreator* builder = nullptr;
    LineRenderer* line = nullptr;

    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            const Vector3 at(10.0f * static_cast<float>(i), 0, 0);
            const int index = graph->AddNode("n" + std::to_string(i), at);
            // Joins each node to the one added just before it, which relies on AddNode handing out
            // consecutive indices. The cost equals the 10 m spacing, and the tests travel the row
            // in both directions.
            if (i > 0) graph->AddEdge(index - 1, index, 10.0f);
            GameObject* go = GameObject::Create("Node" + std::to_string(i));
            go->SetLayer(kLayer);
            go->transform().SetPosition(at);
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            // Carries the graph index, the link from a sphere found in the scene back to its node
            // in the graph.
            go->AddComponent<platform::roadgraph::RoadNode>()->index = index;
        }
        // Has neither an edge nor a sphere, so it belongs to the graph but cannot be part of a
        // route along the row.
        graph->AddNode("island", {500, 0, 0});
        GameObject* go = GameObject::Create("RoadRoute");
        go->transform().SetPosition({0, 0, 0});
        builder = go->AddComponent<MapPathCreator>();
        builder->graph = graph;
        builder->sphereCastLayer = 1 << kLayer;
        builder->tolerance = 0.01f;
        line = go->AddComponent<LineRenderer>();
        builder->lineRenderer = line;
        world.StepFrames(2);
    }
};

TEST_F(RoadRouteTest, TheShortestRouteIsDrawnInOrderAndAShortResultKeepsThePreviousOne) {
    // The point at x = 41 is nearest node 4 at x = 40, and the one at x = 9 nearest node 1 at x =
    // 10. The first argument is the start, so the indices run downwards.
    builder->CalculatePointsAndDrawPath({41, 0, 2}, {9, 0, -1});
    EXPECT_EQ(builder->m_Path, (std::vector<int>{4, 3, 2, 1})) << "the ends are the nodes nearest the asked points";
    ASSERT_EQ(line->positionCount(), 2) << "a straight row simplifies to its ends";
    // Points are drawn from start to end, lowered from the nodes' height of 0 to -120.
    EXPECT_EQ(line->GetPosition(0), Vector3(40, -120, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(10, -120, 0));

    // Both x = 30 and x = 31 are nearest node 3, so the route has one node and nothing to draw.
    builder->CalculatePointsAndDrawPath({30, 0, 0}, {31, 0, 0});
    EXPECT_EQ(builder->m_Path, (std::vector<int>{4, 3, 2, 1})) << "a one-node route keeps the previous";
    // The last node of the row stands at x = 50, 150 m short of this start.
    builder->CalculatePointsAndDrawPath({200, 0, 0}, {0, 0, 0});
    EXPECT_EQ(builder->m_Path, (std::vector<int>{4, 3, 2, 1})) << "no node near the start";

    builder->ResetPath();
    EXPECT_TRUE(builder->m_Path.empty());
    EXPECT_FALSE(line->enabled());
}

TEST_F(RoadRouteTest, TheRoutineRedrawsEveryTwoSecondsWhileBothEndsExist) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    from->transform().SetPosition({0, 0, 0});
    to->transform().SetPosition({50, 0, 0});
    builder->startingTransform = &from->transform();
    builder->target = &to->transform();
    builder->StartPathCalculation();
    // Checked with no frame in between, so the first calculation happens inside the call itself:
    // nodes 0 to 5, six in all.
    EXPECT_EQ(builder->m_Path.size(), 6u);
    to->transform().SetPosition({20, 0, 0});
    // The moved target goes unnoticed at 1.9 s and is picked up by 2.1 s, when x = 20 leaves nodes
    // 0, 1 and 2.
    world.AdvanceSeconds(1.9f);
    EXPECT_EQ(builder->m_Path.size(), 6u);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(builder->m_Path.size(), 3u);
    engine::Destroy(to);
    // Long enough for two more rounds, which would have shown if the routine were still running.
    world.AdvanceSeconds(4.0f);
    EXPECT_EQ(builder->m_Path.size(), 3u) << "the routine ended with its target";
}

}  // namespace
