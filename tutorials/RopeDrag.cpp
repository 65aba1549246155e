/*
 * Chains three timed stages: the button handler shoots the rope, Drag releases it and sets the
 * crate moving, and a delayed call ends the step. The last stage is scheduled even when there is
 * nothing to drag, so the lesson still moves on.
 */
#include "tutorials/RopeDrag.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "tutorials/TutorialController.h"

void RopeDrag::DragRope() {
    if (rope && target) {
        rope->SetEnabled(true);
        rope->gameObject().SetActive(true);
        rope->ShootMovingTarget(*target, engine::Vector3(0.0f, 0.5f, 0.0f), 0.3f, 0.2f, false);
    }
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetTrigger("RopeDragStart");
    if (ropeButton) ropeButton->SetActive(false);
    ENGINE_INVOKE(Drag, kDragDelay);
}

void RopeDrag::Drag() {
    if (rope) rope->Disable();
    if (!target) {
        engine::Debug::LogWarning("[tutorial] the rope-drag lesson has nothing to drag");
    } else if (auto* body = target->gameObject().GetComponent<engine::Rigidbody>()) {
        // Physics does not move a kinematic body by its velocity, so this has to come first.
        if (body->isKinematic()) body->SetIsKinematic(false);
        const engine::Vector3 from = transform().position() + engine::Vector3(-kPullOffset, 0.0f, 0.0f);
        const engine::Vector3 along = body->transform().position() - from;
        const float length = along.magnitude();
        // Dividing by the length makes the speed `ForceToPull` at any distance: for along (3, 0,
        // 4) the length is 5, the factor 50 / 5 = 10 and the velocity (30, 0, 40). A near-zero
        // length gives no velocity instead of a division by zero.
        body->SetVelocity(length < 0.00001f ? engine::Vector3() : along * (ForceToPull / length));
    }
    engine::Tweens::DelayedCall(
        3.0f, [] { if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompletedDelayed(0.5f); },
        true)
        .SetTarget(this);
}
