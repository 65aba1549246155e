#pragma once
// Decides each physics step whether the hero stands on something: a ray straight down from 0.1 m above his
// feet, as long as the controller's groundCheckDistance, against groundedLayerMask (triggers as the physics
// settings say). The result goes to the controller (isGrounded, groundNormal; world up when airborne), to
// onGroundedEvent (every step) and to the animator bool "isGrounded".
#include "engine/core/Event.h"
#include "engine/physics/Physics.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class CheckGrounded : public CharacterAbility {
public:
    bool isGrounded = false;
    int groundedLayerMask = engine::Physics::DefaultRaycastLayers;
    float radius = 2.0f;

    static inline engine::Event<bool> onGroundedEvent;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}
};

}  // namespace QRV
