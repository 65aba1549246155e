#pragma once
// The "CarDemo" scene as the content builds it, for the get-in and get-out tests: the hero, the saloon he
// walks to, the vehicle hand-off and the notices raised, with helpers to stand the hero in the door trigger
// and to step by seconds of game time.
#include <vector>

#include <gtest/gtest.h>

#include "city/CarController.h"
#include "city/DriveVehicleScript.h"
#include "city/DriveVehicles.h"
#include "city/GetInOutVehicleManager.h"
#include "city/VehicleComponents.h"
#include "content/ContentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/testing/World.h"

namespace car_test {

// Counts the physics steps, to compare with what is raised "every physics step".
class StepCounter : public engine::MonoBehaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class CarSceneTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::GameObject* hero = nullptr;
    engine::GameObject* car = nullptr;
    DriveVehicleScript* script = nullptr;
    DriveVehicles* action = nullptr;
    GetInOutVehicleManager* manager = nullptr;
    CarController* body = nullptr;
    engine::Rigidbody* carBody = nullptr;
    StepCounter* counter = nullptr;

    std::vector<std::pair<bool, engine::Transform*>> inVehicleNotices;
    std::vector<bool> areaNotices;
    engine::Subscription inVehicleSub, areaSub;

    void SetUp() override {
        DriveVehicles::inVehicle = false;
        content::ContentRegistry::RegisterAll();
        world.LoadScene("CarDemo");
        world.StepFrames(1);
        hero = engine::GameObject::Find("Player");
        car = engine::GameObject::Find("ParkedCar");
        ASSERT_TRUE(hero && car);
        script = hero->GetComponent<DriveVehicleScript>();
        action = hero->GetComponent<DriveVehicles>();
        manager = GetInOutVehicleManager::instance.get();
        body = car->GetComponent<CarController>();
        carBody = car->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(script && action && manager && body && carBody);
        counter = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
        inVehicleSub = DriveVehicleScript::playerInVehicleEvent.Subscribe(
            [this](bool in, engine::Transform* v) { inVehicleNotices.emplace_back(in, v); });
        areaSub = DriveVehicleScript::playerInVehicleTriggerAreaEvent.Subscribe(
            [this](bool in) { areaNotices.push_back(in); });
    }

    void TearDown() override { DriveVehicles::inVehicle = false; }

    // Puts the hero in the saloon's door trigger, facing the door, and lets the physics see him there.
    void StandAtDoor() {
        auto* components = car->GetComponent<VehicleComponents>();
        hero->transform().SetPosition(components->entrancePoint->position());
        world.StepFrames(3);
    }
    void StandAway() {
        hero->transform().SetPosition({-2.0f, 0.0f, -20.0f});
        world.StepFrames(3);
    }
    void Seconds(float s) { world.AdvanceSeconds(s); }

    int CarStatus() const { return action->animatorToActive->GetInteger("CarStatus"); }
    float DoorYaw() const { return action->vehicleLeftDoor->localEulerAngles().y; }
    bool HeroInCar() const {
        for (const engine::Transform* t = hero->transform().parent(); t; t = t->parent())
            if (t == &car->transform()) return true;
        return false;
    }
    engine::ui::Button* GetInButton() const { return manager->m_inOutVehicleUI.getInVehicleBtn.get(); }
    bool GetInShown() const { return GetInButton()->gameObject().activeSelf(); }

    // Asks to get in at the door and steps until the hand-off has begun.
    void GetIn() {
        StandAtDoor();
        ASSERT_TRUE(world.Tap("VehicleHud/GetInCar"));
        for (int i = 0; i < 60 * 5 && !script->isSeated(); ++i) world.StepFrames(1);
        ASSERT_TRUE(script->isSeated());
    }
    // Taps the get-out control and steps until the hero is out.
    void GetOut() {
        ASSERT_TRUE(world.Tap("VehicleHud/CarControls/GetOutOfCar"));
        for (int i = 0; i < 60 * 4 && script->gettingOnCar; ++i) world.StepFrames(1);
        ASSERT_FALSE(script->gettingOnCar);
    }
};

}  // namespace car_test
