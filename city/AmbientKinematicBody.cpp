/*
 * Switches a body between kinematic and free: a trigger contact goes to Touch, which frees it and
 * starts a countdown to turnKinemtic.
 */
#include "city/AmbientKinematicBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

void AmbientKinematicBody::Start() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
    gameObject().SetLayer(kIgnoreRaycastLayer);
    // Only direct children change layer; deeper descendants keep theirs.
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetLayer(kIgnoreRaycastLayer);
}

void AmbientKinematicBody::OnTriggerEnter(engine::Collider& other) { Touch(other.gameObject()); }

void AmbientKinematicBody::Touch(engine::GameObject& other) {
    const bool cone = other.CompareTag("Cone");
    if (!cone && !other.CompareTag("Player")) return;
    if (rb) {
        // Must come before the forces, since a kinematic body ignores them.
        rb->SetIsKinematic(false);
        if (cone) {
            // Scaling by mass gives light and heavy bodies the same acceleration from the forward
            // force.
            const float push = rb->mass() * 100.0f;
            rb->AddForce(other.transform().forward() * push, engine::ForceMode::Force);
            rb->AddExplosionForce(push, other.transform().position(), 20.0f, 10.0f);
        }
    }
    // Restarts the countdown; otherwise an earlier touch's timer would freeze the body too soon.
    CancelInvoke("turnKinemtic");
    ENGINE_INVOKE(turnKinemtic, kinematicTimeThreshold);
}

void AmbientKinematicBody::turnKinemtic() {
    if (rb) rb->SetIsKinematic(true);
}
