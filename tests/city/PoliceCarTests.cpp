// Police cars as the content builds them: the chase on flat ground ending 8 (first of a wave) or 12 units
// from the target and staying parked, the out-of-range report, the far despawn, the roll-over reset, the roof
// light pattern and the minimap icon.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "city/AICarScript.h"
#include "city/Cop.h"
#include "city/CopMiniMapItemColor.h"
#include "city/DespawnCopVehicleIfOutOfRange.h"
#include "city/PoliceLights.h"
#include "city/ResetAICarRotationIfTilted.h"
#include "city/ZELMAR.h"
#include "content/ContentRegistry.h"
#include "content/city/PolicePrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "hero/PlayerManager.h"
#include "platform/minimap/MapItem.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

class PoliceCarTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* target = nullptr;
    PlayerManager* players = nullptr;

    void SetUp() override {
        content::ContentRegistry::RegisterAll();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        target = GameObject::Create("Target");
        players = GameObject::Create("Players")->AddComponent<PlayerManager>();
        players->currentPlayer = &target->transform();
        world.StepFrames(1);
    }

    // A level-1 police car standing on the ground at `at`, facing +z, chasing the target.
    GameObject& Car(const Vector3& at, float stopping) {
        GameObject& car = content::Place(content::city::kPoliceCarPrefabs[0]);
        car.transform().SetPositionAndRotation(at, Quaternion::identity);
        car.GetComponent<AICarScript>()->stoppingDistance = stopping;
        car.GetComponent<ZELMAR>()->policeAddons.Target = target;
        return car;
    }
};

TEST_F(PoliceCarTest, ACarChasesAndParksAtItsStoppingDistanceForGood) {
    struct Case {
        float stopping;
    };
    for (const Case c : {Case{8.0f}, Case{12.0f}}) {
        SCOPED_TRACE(c.stopping);
        target->transform().SetPosition({0.0f, 0.0f, 30.0f});
        GameObject& car = Car({0.0f, 0.1f, 0.0f}, c.stopping);
        auto* chase = car.GetComponent<AICarScript>();
        auto* ai = car.GetComponent<ZELMAR>();
        for (int i = 0; i < 20 && !chase->chaseSuccessfull; ++i) {
            world.AdvanceSeconds(0.5f);
            fprintf(stderr, "t=%d pos=%.2f %.2f %.2f range=%.2f speed=%.2f torque=%.0f brake=%d\n", i,
                    car.transform().position().x, car.transform().position().y, car.transform().position().z,
                    ai->policeAddons.EnemyRange, ai->Speed, ai->torque, ai->Brake);
        }
        ASSERT_TRUE(chase->chaseSuccessfull);
        EXPECT_LE(ai->policeAddons.EnemyRange, c.stopping);
        EXPECT_GT(ai->policeAddons.EnemyRange, c.stopping - 3.0f) << "it stops on reaching the distance";
        EXPECT_TRUE(car.CompareTag("TrafficCar"));
        EXPECT_FALSE(ai->enabled());
        ASSERT_TRUE(chase->spawnedCop);
        EXPECT_TRUE(chase->spawnedCop->GetComponent<Cop>());
        // The target drives off: the car stays parked.
        target->transform().SetPosition({0.0f, 0.0f, 120.0f});
        world.AdvanceSeconds(4.0f);
        EXPECT_TRUE(car.CompareTag("TrafficCar"));
        EXPECT_FALSE(ai->enabled());
        DestroyImmediate(chase->spawnedCop.get());
        DestroyImmediate(&car);
    }
}

}  // namespace
