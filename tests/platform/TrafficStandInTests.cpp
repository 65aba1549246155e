// The traffic package stand-in: the spawner holds its count of cars inside its ring and puts away those
// beyond it (and all of them while the scene switches the traffic off), a car driving its lane stops behind
// what stands in front and yields only to a car crossing its way, and a car the player takes leaves it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficDriver.h"
#include "platform/traffic/TrafficSpawner.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// A long straight road along +x, one waypoint every 10 m, driven one way.
std::shared_ptr<traffic::TrafficLanes> Road(int nodes) {
    auto lanes = std::make_shared<traffic::TrafficLanes>();
    for (int i = 0; i < nodes; ++i) {
        lanes->nodes.emplace_back(10.0f * static_cast<float>(i), 0.0f, 0.0f);
        lanes->next.push_back(i + 1 < nodes ? std::vector<int>{i + 1} : std::vector<int>{});
    }
    return lanes;
}

Prefab CarPrefab() {
    return {"TestCar", [](GameObject& root) {
                root.SetTag(traffic::TrafficDriver::kCarTag);
                auto* box = root.AddComponent<BoxCollider>();
                box->SetCenter({0.0f, 0.8f, 0.0f});
                box->SetSize({1.8f, 1.2f, 4.0f});
                root.AddComponent<Rigidbody>()->SetConstraints(FreezeAll);
                root.AddComponent<traffic::TrafficDriver>();
            }};
}

class TrafficStandInTest : public ::testing::Test {
protected:
    engine::testing::World world;
    traffic::TrafficSpawner* spawner = nullptr;

    void SetUp() override {
        world.StepFrames(1);
        spawner = GameObject::Create("Spawner")->AddComponent<traffic::TrafficSpawner>();
        spawner->lanes = Road(101);
        spawner->carTemplates = {CarPrefab()};
        spawner->maxCars = 6;
        spawner->minSpawnDistance = 20.0f;
        spawner->despawnDistance = 300.0f;
        world.StepFrames(1);
    }

    bool AllInRing() const {
        for (const auto& car : spawner->cars()) {
            if (!car) return false;
            const float d = (car->transform().position() - spawner->transform().position()).magnitude();
            if (d > spawner->despawnDistance + 1.0f) return false;
        }
        return true;
    }
};

TEST_F(TrafficStandInTest, TheSpawnerHoldsItsCountInsideTheRingAsItMoves) {
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(spawner->LiveCars(), 6);
    EXPECT_TRUE(AllInRing());
    for (const auto& car : spawner->cars()) {
        const float d = (car->transform().position() - spawner->transform().position()).magnitude();
        EXPECT_GE(d, spawner->minSpawnDistance - 1e-3f);
    }
    // Carried 700 m down the road: every car is left behind, put away and placed again round it.
    spawner->transform().SetPosition({700.0f, 0.0f, 0.0f});
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(spawner->LiveCars(), 6);
    EXPECT_TRUE(AllInRing());
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<traffic::TrafficDriver>(true).size()), 6) << "put-away cars are reused";
}

TEST_F(TrafficStandInTest, TheSceneSwitchPutsTheTrafficAwayAndBringsItBack) {
    GameObject* traffic = GameObject::Create("TrafficCarsContainer");
    spawner->trafficSwitch = traffic;
    world.AdvanceSeconds(2.0f);
    ASSERT_EQ(spawner->LiveCars(), 6);
    GameObject* taken = spawner->cars().front().get();
    taken->GetComponent<traffic::TrafficDriver>()->SetEnabled(false);  // the player's car now

    traffic->SetActive(false);
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(spawner->LiveCars(), 0);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<traffic::TrafficDriver>().size()), 1) << "only the taken car stays";
    EXPECT_TRUE(taken->activeSelf());

    traffic->SetActive(true);
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(spawner->LiveCars(), 6);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<traffic::TrafficDriver>(true).size()), 7) << "the put-away cars come back";
}

TEST_F(TrafficStandInTest, ACarStopsBehindWhatStandsInFrontAndDrivesOnOnceItGoes) {
    spawner->maxCars = 0;
    GameObject* car = Instantiate(CarPrefab());
    auto* driver = car->GetComponent<traffic::TrafficDriver>();
    driver->lanes = Road(20);
    driver->PlaceOn(0);
    GameObject* blocker = GameObject::Create("Blocker");
    blocker->transform().SetPosition({60.0f, 1.0f, 0.0f});
    blocker->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 6.0f});
    world.AdvanceSeconds(15.0f);
    const float gap = 60.0f - 1.0f - (car->transform().position().x + 2.0f);
    EXPECT_NEAR(driver->speed, 0.0f, 1e-3f);
    EXPECT_GT(gap, 0.5f) << "no contact";
    EXPECT_LT(gap, driver->stopDistance + 0.5f) << "and not far short";
    DestroyImmediate(blocker);
    world.AdvanceSeconds(3.0f);
    EXPECT_GT(car->transform().position().x, 62.0f);
}

// Two lanes one way along +x, 3 m apart (the kerb lane at z 3), and a road across them along +z at x 50.
std::shared_ptr<traffic::TrafficLanes> TwoLanesAndACrossing() {
    auto lanes = std::make_shared<traffic::TrafficLanes>();
    auto line = [&](Vector3 from, Vector3 step, int count) {
        const int first = static_cast<int>(lanes->nodes.size());
        for (int i = 0; i < count; ++i) {
            lanes->nodes.push_back(from + step * static_cast<float>(i));
            lanes->next.push_back(i + 1 < count ? std::vector<int>{first + i + 1} : std::vector<int>{});
        }
        return first;
    };
    line({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 12);   // 0..11, node 5 at x 50
    line({0.0f, 0.0f, 3.0f}, {10.0f, 0.0f, 0.0f}, 12);   // 12..23, node 17 at x 50
    line({50.0f, 0.0f, -25.0f}, {0.0f, 0.0f, 10.0f}, 6); // 24..29, node 26 at z -5
    return lanes;
}

// Only a car driving across the waypoint ahead holds a car there. One standing in the next lane (behind a car
// parked at the kerb) never moves, so it must not: it held the whole road for good.
TEST_F(TrafficStandInTest, OnlyACarDrivingAcrossTheWaypointAheadHoldsACar) {
    spawner->maxCars = 0;
    const auto lanes = TwoLanesAndACrossing();
    auto drive = [&](int node, float speed) {
        auto* d = Instantiate(CarPrefab())->GetComponent<traffic::TrafficDriver>();
        d->lanes = lanes;
        d->PlaceOn(node);
        d->speed = speed;
        return d;
    };
    GameObject* parked = GameObject::Create("ParkedAtTheKerb");
    parked->transform().SetPosition({54.0f, 1.0f, 3.0f});
    parked->AddComponent<BoxCollider>()->SetSize({4.0f, 2.0f, 2.0f});
    traffic::TrafficDriver* stuck = drive(17, 0.0f);  // beside node 5, 2 m behind the parked car
    traffic::TrafficDriver* car = drive(4, 9.0f);
    world.AdvanceSeconds(6.0f);
    EXPECT_NEAR(stuck->speed, 0.0f, 1e-3f) << "the kerb lane stays blocked";
    EXPECT_GT(car->transform().position().x, 75.0f) << "the other lane drives past it";

    DestroyImmediate(&stuck->gameObject());
    DestroyImmediate(&car->gameObject());
    traffic::TrafficDriver* crossing = drive(26, 9.0f);
    car = drive(4, 9.0f);
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(car->yielding) << "a car crossing the waypoint first holds it";
    EXPECT_LT(car->transform().position().x, 48.0f);
    world.AdvanceSeconds(3.0f);
    EXPECT_GT(crossing->transform().position().z, 10.0f);
    EXPECT_GT(car->transform().position().x, 52.0f) << "and lets it go once past";
}

TEST_F(TrafficStandInTest, ACarThePlayerTakesLeavesTheTrafficAndIsReplaced) {
    world.AdvanceSeconds(2.0f);
    ASSERT_EQ(spawner->LiveCars(), 6);
    GameObject* taken = spawner->cars().front().get();
    taken->GetComponent<traffic::TrafficDriver>()->SetEnabled(false);
    taken->transform().SetPosition({5000.0f, 0.0f, 0.0f});
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(taken->activeSelf()) << "beyond the ring, but the player's now";
    for (const auto& car : spawner->cars()) EXPECT_NE(car.get(), taken);
    EXPECT_EQ(spawner->LiveCars(), 6);
}

}  // namespace
