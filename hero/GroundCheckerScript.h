/*
 * Relays the motor's grounded flag to listeners through a static event, so one handler list serves
 * every instance and the bool does not tell which object sent it.
 */
#pragma once
// Reports the kit motor's grounded flag every frame on `isPlayerGroundedEvent`.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/shooterkit/CharacterMotor.h"

class GroundCheckerScript : public engine::MonoBehaviour {
public:
    using IsPlayerGrounded = engine::Event<bool>::Handler;
    static inline engine::Event<bool> isPlayerGroundedEvent;

    bool debugRays = false;
    int groundLayer = ~0;
    float distToGround = 1.0f;
    engine::Ref<shooter_kit::CharacterMotor> m_CharMotor;
    bool isGrounded = false;

    void Start() override { m_CharMotor = GetComponent<shooter_kit::CharacterMotor>(); }
    void Update() override {
        // Unchanged values are raised too, so a handler interested in the landing itself must
        // compare with the value before.
        if (m_CharMotor) isPlayerGroundedEvent.Raise(m_CharMotor->isGrounded);
    }
};
