/*
 * Update probes first, then clears the climbing flag, then raises the event, so listeners hear the
 * result after the animator was told.
 */
#include "tutorials/GroundCheckerScriptTutorial.h"

#include "engine/core/GameObject.h"

void GroundCheckerScriptTutorial::Start() { m_Animator = gameObject().GetComponent<engine::Animator>(); }

void GroundCheckerScriptTutorial::Update() {
    isGrounded = engine::Physics::Raycast(transform().position(), engine::Vector3::down, hit, distToGround + 0.1f,
                                          groundLayer, engine::QueryTriggerInteraction::Ignore);
    // This runs on every grounded frame, not just on landing.
    if (isGrounded && !animatorResetted && m_Animator) m_Animator->SetBool("Climbing", false);
    isPlayerGroundedEvent.Raise(isGrounded);
}
