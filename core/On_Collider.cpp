/*
 * Routes both touch callbacks through MakeSolid, which clears the trigger flag on the player's own
 * BoxCollider, not on this object's, and leaves a player without one unchanged.
 */
#include "core/On_Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

namespace {
void MakeSolid(engine::GameObject& go) {
    if (auto* box = go.GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
}
}  // namespace

void On_Collider::OnCollisionEnter(engine::Collision& collision) {
    engine::GameObject* go = collision.gameObject();
    if (go && go->CompareTag("Player")) MakeSolid(*go);
}

void On_Collider::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) MakeSolid(other.gameObject());
}
