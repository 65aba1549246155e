/*
 * Turns contacts and one animation message into small state changes: a callback run, an object
 * hidden, a box collider made solid or enabled. Player checks go by tag, and missing box colliders
 * are skipped.
 */
#include "core/ContactToggles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

namespace {
void MakeSolid(engine::GameObject& go) {
    if (auto* box = go.GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
}
}  // namespace

void Checkpoint::OnTriggerEnter(engine::Collider& /*other*/) {
    engine::Debug::Log("Activate");
    if (CheckpointActivated) CheckpointActivated();
}

void offparticles::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) gameObject().SetActive(false);
}

void On_Collider::OnCollisionEnter(engine::Collision& collision) {
    // The collision's object comes as a pointer and is tested first, unlike the trigger path,
    // where the collider gives a reference.
    engine::GameObject* go = collision.gameObject();
    if (go && go->CompareTag("Player")) MakeSolid(*go);
}

void On_Collider::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) MakeSolid(other.gameObject());
}

// The string is the key the animation event is matched by, so it must stay equal to the event's
// name even if the method is renamed.
void AnimationEventReciever::Awake() { RegisterMessage("EnableCollider", [this] { EnableCollider(); }); }

void AnimationEventReciever::EnableCollider() {
    if (auto* box = GetComponentInParent<engine::BoxCollider>(true)) box->SetEnabled(true);
}
