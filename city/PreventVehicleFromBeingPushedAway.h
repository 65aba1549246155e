#pragma once
// A trigger round a parked car: while the player stands in it the car's body is kinematic, so walking into
// it does not push it away.
#include "core/TQConstants.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class PreventVehicleFromBeingPushedAway : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Rigidbody> carRigidBody;

    void Start() override {
        if (!carRigidBody) carRigidBody = GetComponentInParent<engine::Rigidbody>();
    }
    void OnTriggerEnter(engine::Collider& other) override { Set(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Set(other, false); }

private:
    void Set(engine::Collider& other, bool kinematic) {
        if (!other.CompareTag(TQConstants::PLAYER_TAG)) return;
        if (engine::Rigidbody* rb = carRigidBody.get()) rb->SetIsKinematic(kinematic);
    }
};
