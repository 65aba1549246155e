/*
 * Registers the message name "EnableCollider" when the object wakes, so that a message sent under
 * that name reaches the method that switches on the box collider.
 */
#include "core/AnimationEventReciever.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

void AnimationEventReciever::Awake() { RegisterMessage("EnableCollider", [this] { EnableCollider(); }); }

void AnimationEventReciever::EnableCollider() {
    if (auto* box = GetComponentInParent<engine::BoxCollider>(true)) box->SetEnabled(true);
}
