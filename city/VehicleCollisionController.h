#pragma once
// On a player vehicle: a tree or pole (tagged "treesandpoles") that the car drives into is pushed over and
// left to reset itself once out of sight; one already knocked over is not pushed again until it has reset.
// Choices:
// - Pedestrians are knocked down by the ragdoll switch, which is not on the bodies yet: a pedestrian contact
//   above `minimumSpeedBeforeAddingForce` does nothing here for now.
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
};
