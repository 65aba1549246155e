// The walk round a car to its door: which points the hero walks, from where he stands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/VehicleWayPoints.h"
#include "engine/core/GameObject.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Lays way points in a row, places the hero at a chosen spot and checks which point counts as
// nearest and which points he then walks to reach the door at point 0. Each WalkCase holds one
// such layout with its expected result, and the parameterised test runs once per case. A separate
// test covers the call without a hero.
struct WalkCase {
    const char* name;
    int points;         // points 10 units apart along x, point 0 at the origin
    Vector3 hero;
    int nearest;
    std::vector<int> walk;
};

class WayPointWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    // A member of the fixture, so every case gets a new world and no way points remain from the
    // case before.
    engine::testing::World world;
};

TEST_P(WayPointWalkTest, WalksFromTheNearestPointToTheDoor) {
    const WalkCase& c = GetParam();
    auto* set = GameObject::Create("Car")->AddComponent<VehicleWayPoints>();
    std::vector<engine::Transform*> points;
    for (int i = 0; i < c.points; ++i) {
        GameObject* p = GameObject::Create("WayPoint" + std::to_string(i), &set->transform());
        p->transform().SetPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
        set->wayPoints.emplace_back(&p->transform());
        // Kept in index order, so the walk's references can be turned back into indexes below.
        points.push_back(&p->transform());
    }
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().SetPosition(c.hero);

    EXPECT_EQ(set->GetNearestWayPointIndex(&hero->transform()), c.nearest);
    std::vector<int> walked;
    // Compares by pointer and keeps the order of the walk, so the result checks the sequence as
    // well as the set of points.
    for (const auto& ref : set->GetWayPointsToTraverse(&hero->transform()))
        for (int i = 0; i < c.points; ++i)
            if (ref.get() == points[static_cast<std::size_t>(i)]) walked.push_back(i);
    EXPECT_EQ(walked, c.walk);
}

// With six points the walk takes the shorter way round to 0. From x = 21 point 2 is nearest and
// the walk goes back through 1; from x = 39 point 4 is nearest and it goes on through 5. At x = 15
// points 1 and 2 are equally far, and the lower index wins. An empty set gives -1 and no walk.
INSTANTIATE_TEST_SUITE_P(
    Walks, WayPointWalkTest,
    ::testing::Values(WalkCase{"EmptySetIsAnEmptyWalk", 0, {3, 0, 0}, -1, {}},
                      WalkCase{"OnePoint", 1, {40, 0, 0}, 0, {0}},
                      WalkCase{"NearestDoorPoint", 6, {1, 0, 0}, 0, {0}},
                      WalkCase{"NearSideWalksBack", 6, {21, 0, 0}, 2, {2, 1, 0}},
                      WalkCase{"FarSideWalksOnRound", 6, {39, 0, 2}, 4, {4, 5, 0}},
                      WalkCase{"TieGoesToTheEarlierPoint", 6, {15, 0, 0}, 1, {1, 0}}),
    [](const ::testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.name); });

// With a null hero there is no nearest point, so the index is -1, yet the walk still holds the
// door point.
TEST(WayPointWalkWithoutHero, IsTheDoorPointOnly) {
    engine::testing::World world;
    auto* set = GameObject::Create("Car")->AddComponent<VehicleWayPoints>();
    GameObject* door = GameObject::Create("WayPoint0", &set->transform());
    set->wayPoints = {&door->transform()};
    EXPECT_EQ(set->GetNearestWayPointIndex(nullptr), -1);
    const auto walk = set->GetWayPointsToTraverse(nullptr);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(walk.size(), 1u);
    EXPECT_EQ(walk[0].get(), &door->transform());
}

}  // namespace
