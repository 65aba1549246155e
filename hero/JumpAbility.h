#pragma once
// The take-off: on a jump press while grounded (and not climbing, on the rope, in a custom action or dead) the
// body's vertical speed becomes jumpPower, horizontal speed kept; the controller is made airborne for this step
// and its ground ray shortened to 0.1 m so the ground still under the feet does not undo the take-off, and
// EventManager::onJumpStarted is raised. The animator gets "jump" (vertical speed) and, on the ground,
// "jumpLeg": which leg leads, from the run cycle's phase.
#include "hero/CharacterAbility.h"

namespace QRV {

class JumpAbility : public CharacterAbility {
public:
    float jumpPower = 6.0f;
    float m_RunCycleLegOffset = 0.2f;
    float moveAmount = 0.0f;

    static constexpr float kHalf = 0.5f;
    static constexpr float kTakeOffGroundCheckDistance = 0.1f;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}
};

}  // namespace QRV
