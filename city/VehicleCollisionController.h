#pragma once
// On a player vehicle: a pedestrian or enemy it hits faster than `minimumSpeedBeforeAddingForce` is knocked
// down into a ragdoll, and a tree or pole (tagged "treesandpoles") that it drives into is pushed over and left
// to reset itself once out of sight; one already knocked over is not pushed again until it has reset.
// Choices:
// - The vehicle's speed at a contact is the speed of the contact before the step (the collision's relative
//   velocity): the solver has already slowed the car when the callback runs.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Rigidbody;
}

class VehicleCollisionController : public engine::MonoBehaviour {
public:
    std::string npcTag = "NPC";
    std::string treesAndPolesTag = "treesandpoles";
    float minimumSpeedBeforeAddingForce = 10.0f;
    float treesForce = 10.0f;
    engine::ForceMode treesForceMode = engine::ForceMode::Impulse;
    float npcForce = 10.0f;
    engine::Ref<engine::Rigidbody> m_RB;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
};
