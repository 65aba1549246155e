/*
 * Gathers the character's components for itself and its actions, and switches it between walking
 * and driving. An action prefers the parts the kit character holds and falls back to its own
 * object's components. The driving pose changes flags, collider and animator together, and leaving
 * it sets them for walking instead of restoring saved values.
 */
#include "platform/shooterkit/KitCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "platform/shooterkit/CharacterAction.h"
#include "platform/shooterkit/ShooterKit.h"

namespace shooter_kit {

void CharacterAction::Awake() {
    character = GetComponent<KitCharacter>();
    animator = GetComponent<engine::Animator>();
    rigidBody = GetComponent<engine::Rigidbody>();
    collider = GetComponent<engine::Collider>();
    if (KitCharacter* kit = character.get()) {
        // Only parts that are set override the lookups above, so an action waking before the kit
        // character still has its own object's components.
        if (kit->animator) animator = kit->animator;
        if (kit->rigidBody) rigidBody = kit->rigidBody;
        if (kit->collider) collider = kit->collider;
        characterCamera = kit->characterCamera;
    }
    // Runs last so that overrides find the parts filled in.
    OnActionAwake();
}

void KitCharacter::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
    if (!collider) collider = GetComponent<engine::Collider>();
    if (!itemSwitcher) itemSwitcher = GetComponent<ItemSwitcher>();
    // The message restores canMove only; locomotionEnabled and velocityMultiplier come back
    // through SetDrivingPose(false).
    RegisterMessage("enableMove", [this] { EnableMove(); });
}

void KitCharacter::SwitchItem(int switchId) {
    if (ItemSwitcher* switcher = itemSwitcher.get()) switcher->SwitchToItem(switchId);
}

void KitCharacter::SetDrivingPose(bool driving) {
    isDriving = driving;
    engine::Animator* anim = animator.get();
    if (driving) {
        isJumping = false;
        isGrounded = false;
        velocityMultiplier = 0.0f;
        // Leaving the pose does not select the former item again; the caller has to do that.
        SwitchItem(-1);
        locomotionEnabled = false;
        canMove = false;
        if (collider) collider->SetIsTrigger(true);
        if (anim) {
            // Layer 0 keeps its weight. The count check guards smaller animators: with two layers
            // only layer 1 changes.
            for (int layer = 1; layer <= 3 && layer < anim->layerCount(); ++layer) anim->SetLayerWeight(layer, 0.0f);
            anim->SetBool("Driving", true);
            anim->SetBool("Crouch", false);
            anim->SetBool("ItemEquipped", false);
            anim->SetBool("FireMode", false);
            anim->SetBool("Running", false);
            // The animator is told it is grounded although the isGrounded field is false while
            // driving.
            anim->SetBool("Grounded", true);
            anim->SetFloat("IdleTurn", 0.0f);
            anim->SetFloat("Speed", 0.0f);
        }
        return;
    }
    canMove = true;
    locomotionEnabled = true;
    velocityMultiplier = 1.0f;
    isGrounded = true;
    // Keeps only the heading, so a character tilted with the vehicle stands upright: angles (10,
    // 90, 5) become (0, 90, 0).
    const float heading = transform().eulerAngles().y;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, heading, 0.0f));
    if (collider) collider->SetIsTrigger(false);
    if (rigidBody) rigidBody->SetUseGravity(true);
    if (anim) {
        anim->SetBool("Driving", false);
        for (int layer = 1; layer <= 3 && layer < anim->layerCount(); ++layer) anim->SetLayerWeight(layer, 1.0f);
    }
}

void KitCharacter::IgnoreCollisionsWith(engine::GameObject& vehicle, bool ignore) {
    engine::Collider* own = collider.get();
    // The ignore is set per collider pair; pass the same vehicle with false to undo it.
    if (!own) return;
    for (engine::Collider* other : vehicle.GetComponentsInChildren<engine::Collider>(true))
        engine::Physics::IgnoreCollision(*own, *other, ignore);
}

}  // namespace shooter_kit
