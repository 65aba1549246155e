#include "city/VehicleCollisionController.h"

#include "city/ResetPositionIfOutOfView.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void VehicleCollisionController::Start() {
    if (!m_RB) m_RB = gameObject().GetComponent<engine::Rigidbody>();
}

void VehicleCollisionController::OnTriggerEnter(engine::Collider& other) {
    if (!enabled()) return;
    engine::GameObject& prop = other.gameObject();
    if (!prop.CompareTag(treesAndPolesTag)) return;
    auto* reset = prop.GetComponent<ResetPositionIfOutOfView>();
    if (!reset || reset->collided) return;
    if (SoundManager* sound = SoundManager::Instance())
        if (sound->vehicleCollisionSource) sound->vehicleCollisionSource->Play();
    if (auto* body = prop.GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(false);
        const engine::Vector3 from = other.bounds().ClosestPoint(transform().position());
        body->AddForce((transform().position() - from).normalized() * treesForce, treesForceMode);
    }
    reset->collided = true;
    reset->ResetPos();
}
