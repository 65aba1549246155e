// The enemy demo's car, driven into the lamp post ahead of it: the post goes over and waits to be put back.
#include <gtest/gtest.h>

#include "city/CarController.h"
#include "city/ResetPositionIfOutOfView.h"
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

TEST(KnockDownEndToEndTest, TheDrivenCarKnocksTheLampPostAheadOver) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    world.LoadScene("EnemyDemo");
    world.StepFrames(2);
    GameObject* car = GameObject::Find("DemoCar");
    GameObject* pole = GameObject::Find("DemoPole");
    ASSERT_TRUE(car && pole);
    auto* reset = pole->GetComponent<ResetPositionIfOutOfView>();
    const engine::Vector3 standing = pole->transform().position();
    car->GetComponent<CarController>()->DisableTraffic(true);  // what taking the wheel does
    auto* body = car->GetComponent<engine::Rigidbody>();
    for (int i = 0; i < 90 && !reset->collided; ++i) {
        body->SetVelocity(car->transform().forward() * 14.0f);
        world.StepFrames(1);
    }
    EXPECT_TRUE(reset->collided) << "the car at " << car->transform().position().z << ", the post at " << standing.z;
    EXPECT_FALSE(pole->GetComponent<engine::Rigidbody>()->isKinematic());
    world.AdvanceSeconds(1.0f);
    EXPECT_GT((pole->transform().position() - standing).magnitude(), 0.3f) << "it has gone over";
}

}  // namespace
