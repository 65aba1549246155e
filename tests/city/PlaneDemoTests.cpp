// The plane demo as the content builds it: boarding from the HUD, flying on the throttle and the guns wrecking
// the taxi ahead.
#include <gtest/gtest.h>

#include "city/FlightSystem.h"
#include "city/FlyingController.h"
#include "city/PlaneShootingScript.h"
#include "city/ShootingButtonScript.h"
#include "city/TrafficCarHealth.h"
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "hero/PlayerManager.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

TEST(PlaneDemoTest, BoardingFliesThePlaneAndItsGunsWreckTheTaxiAhead) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    world.LoadScene("PlaneDemo");
    world.StepFrames(3);
    FlyingController* flying = FlyingController::instance.get();
    ASSERT_TRUE(flying);
    ASSERT_TRUE(flying->currentPlane) << "the hero starts in the plane's area";
    FlightSystem* plane = flying->currentPlane.get();
    const engine::Vector3 stand = plane->transform().position();
    GameObject* taxi = GameObject::Find("Taxi");
    ASSERT_TRUE(taxi);
    auto* health = taxi->GetComponent<TrafficCarHealth>();

    ASSERT_TRUE(world.Tap("FlightHud/GetInPlane"));
    world.StepFrames(1);
    EXPECT_TRUE(plane->isActiveAndEnabled());
    EXPECT_EQ(PlayerManager::instance->currentPlayer.get(), &plane->transform());
    EXPECT_FALSE(PlayerManager::instance->robot->activeSelf());
    GameObject::Find("Throttle")->GetComponent<engine::ui::Slider>()->SetValue(1.0f);
    ShootingButtonScript::StartShooting(0);
    world.AdvanceSeconds(3.0f);
    auto* launcher = plane->GetComponent<PlaneShootingScript>()->m_WeaponController.get();
    ASSERT_TRUE(launcher);
    EXPECT_GT(launcher->shotsFired, 20);
    EXPECT_LE(health->currentHealth, 0.0f) << "taxi at " << taxi->transform().position().z << " plane at "
                                           << plane->transform().position().z << " stand " << stand.z;
    ShootingButtonScript::StopShooting();
    EXPECT_GT((plane->transform().position() - stand).magnitude(), 50.0f);
}

}  // namespace
