/*
 * On start it takes or adds a rigid body, gives it its mass and keeps it for GetRigidBody.
 */
#include "hero/DrageableTessting.h"

#include "engine/core/GameObject.h"

namespace QRV {

void DrageableTessting::Start() {
    engine::Rigidbody* rb = GetComponent<engine::Rigidbody>();
    if (!rb) rb = gameObject().AddComponent<engine::Rigidbody>();
    rb->SetMass(kMass);
    rb_ = rb;
}

}  // namespace QRV
