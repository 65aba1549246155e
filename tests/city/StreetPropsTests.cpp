// The props manager's scatter over the street points, and the traffic settings file with bad input.
#include <cmath>

#include "city/AliveCityManager.h"
#include "content/city/CityLayout.h"
#include "content/city/TrafficSettings.h"
#include "engine/core/Random.h"
#include "tests/city/StreetLifeKit.h"

namespace {

using namespace engine;
using street_test::StreetTest;

class StreetPropsTest : public StreetTest {
protected:
    static constexpr int kPoints = 400;
    std::vector<GameObject*> points;

    // Sets up a manager with the given number of templates and 400 points in a row, 20 units apart
    // along x. Each template tags its object "Prop" plus its index, so results can be counted by
    // tag; index 0 is the barrel. Nothing is scattered until the caller steps a frame.
    AliveCityManager& Manager(int templates) {
        auto* props = GameObject::Create("AliveCityManager")->AddComponent<AliveCityManager>();
        for (int i = 0; i < templates; ++i)
            props->propTemplates.push_back(
                {"Prop" + std::to_string(i), [i](GameObject& root) { root.SetTag("Prop" + std::to_string(i)); }});
        for (int i = 0; i < kPoints; ++i) {
            GameObject* point = GameObject::Create("StreetPoint");
            point->transform().SetPosition({static_cast<float>(i) * 20.0f, 0.0f, 0.0f});
            props->pointsToTransformAt.emplace_back(&point->transform());
            // The points are not children of the manager, so they are remembered here for the
            // tests that clear the scene between two runs.
            points.push_back(point);
        }
        return *props;
    }
    static int Count(const std::string& tag) { return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size()); }
};

TEST_F(StreetPropsTest, BarrelsGoTenToTheRightOfThreePointsInTenAndEveryFourthOtherPointGetsAnotherProp) {
    Enter();
    Random::InitState(42);
    Manager(4);
    world.StepFrames(1);
    const int barrels = Count("Prop0");
    // The expected number is 400 * 0.3 = 120, with 28 either way allowed for chance.
    EXPECT_NEAR(barrels, kPoints * 0.3, kPoints * 0.07);
    const int others = Count("Prop1") + Count("Prop2") + Count("Prop3");
    // Exact and not a matter of chance: with 120 barrels, 280 points are missed and 280 / 4 = 70
    // get another prop.
    EXPECT_EQ(others, (kPoints - barrels) / 4) << "one in four of the misses";
    EXPECT_GT(Count("Prop1"), 0);
    // The first and the last of the other templates must both turn up, so the choice covers its
    // whole range.
    EXPECT_GT(Count("Prop3"), 0);
    for (GameObject* barrel : GameObject::FindGameObjectsWithTag("Prop0")) {
        const Vector3 p = barrel->transform().position();
        // A barrel at x = 50 belongs to the point at 40: 50 - 10 + 2000 = 2040, which leaves 0
        // when divided by 20. The 2000 is a multiple of 20 and only keeps the value positive.
        EXPECT_NEAR(std::fmod(p.x - 10.0f + 2000.0f, 20.0f), 0.0f, 1e-3f) << "10 units right of its point";
    }
    for (GameObject* prop : GameObject::FindGameObjectsWithTag("Prop2"))
        EXPECT_NEAR(std::fmod(prop->transform().position().x, 20.0f), 0.0f, 1e-3f) << "on its point";
}

TEST_F(StreetPropsTest, TheSameSeedScattersTheSameProps) {
    Enter();
    auto scatter = [this] {
        // The seed is set anew inside each run; seeded once outside, the second run would go on
        // with later random numbers.
        Random::InitState(7);
        AliveCityManager& props = Manager(4);
        world.StepFrames(1);
        std::vector<std::string> out;
        for (int i = 0; i < props.transform().childCount(); ++i) {
            const Transform* c = props.transform().GetChild(i);
            // Tag and position together form the record, so a different prop at the same point
            // also counts as a difference.
            out.push_back(c->gameObject().tag() + "@" + std::to_string(static_cast<int>(c->position().x)));
        }
        DestroyImmediate(&props.gameObject());
        for (GameObject* p : points) DestroyImmediate(p);
        // The pointers are dead after the loop above, and Manager() appends to this list, so it
        // must be emptied before the next run.
        points.clear();
        return out;
    };
    const auto first = scatter();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, scatter());
}

TEST_F(StreetPropsTest, WithOneTemplateOnlyBarrelsAreScatteredAndWithNoneNothing) {
    Enter();
    Manager(1);
    world.StepFrames(1);
    // With a single template there is no other prop to choose, so the missed points must stay
    // empty without an error.
    EXPECT_GT(Count("Prop0"), 0);
    for (GameObject* p : points) DestroyImmediate(p);
    points.clear();
    auto& empty = Manager(0);
    world.StepFrames(1);
    // The first manager and its barrels are still in the scene, so the check looks at the new
    // manager's children and not at the tags.
    EXPECT_EQ(empty.transform().childCount(), 0);
}

TEST(TrafficSettingsTest, BadDocumentsAndFieldsKeepTheDefaultsAndCountsAreClampedToTheLayout) {
    using content::city::TrafficSettings;
    const TrafficSettings defaults;
    EXPECT_EQ(TrafficSettings::FromJson("{ not json").cars, defaults.cars);
    // Fields are judged one by one: the text and the fraction are dropped in favour of the
    // defaults, while the valid carHealth beside them is still taken.
    const TrafficSettings typed = TrafficSettings::FromJson(R"({"cars": "many", "pedestrians": 3.5, "carHealth": 80})");
    EXPECT_EQ(typed.cars, defaults.cars);
    EXPECT_EQ(typed.pedestrians, defaults.pedestrians);
    EXPECT_FLOAT_EQ(typed.carHealth, 80.0f);

    content::city::CityLayout layout;
    layout.trafficCarCapacity = 40;
    layout.pedestrianCapacity = 60;
    // One value beyond each limit: 500 cars come down to the capacity of 40, -3 pedestrians go up
    // to 0, and the negative interval must become positive.
    TrafficSettings big = TrafficSettings::FromJson(R"({"cars": 500, "pedestrians": -3, "carInterval": -1})");
    big.ClampTo(layout);
    EXPECT_EQ(big.cars, 40);
    EXPECT_EQ(big.pedestrians, 0);
    EXPECT_GT(big.carInterval, 0.0f);
    // If this order were broken, a car could be far enough to despawn at the very distance at
    // which it is spawned.
    EXPECT_GT(big.despawnDistance, big.minSpawnDistance);
}

}  // namespace
