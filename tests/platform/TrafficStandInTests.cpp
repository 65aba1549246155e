// The traffic package stand-in: the spawner holds its count of cars inside its ring and puts away those
// beyond it, a car driving its lane stops behind what stands in front, and a car the player takes leaves it.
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
