/*
 * Switches a character's bones between kinematic and physical bodies and remembers the local poses
 * to return to. `started_` spans the whole time from going limp until the poses are restored,
 * blend included. Two countdowns drive the delayed events from `Update`; a negative value means a
 * countdown is off.
 */
#include "platform/ragdoll/RagdollController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace ragdoll {

namespace {

void SetLimp(engine::Transform& bone, bool limp) {
    if (auto* body = bone.gameObject().GetComponent<engine::Rigidbody>()) {
        // Motion is cleared while the body is still dynamic, so none is left over when it next
        // goes limp.
        if (!limp) {
            body->SetVelocity(engine::Vector3::zero);
            body->SetAngularVelocity(engine::Vector3::zero);
        }
        body->SetIsKinematic(!limp);
        if (limp) body->SetUseGravity(true);
    }
}

}  // namespace

void RagdollController::Update() {
    const float dt = engine::Time::deltaTime();
    // Crossing below zero fires the event once and also switches the countdown off: 0.01 left
    // minus a 0.016 step gives -0.006, which later frames skip.
    if (eventLeft_ >= 0.0f) {
        eventLeft_ -= dt;
        if (eventLeft_ < 0.0f) onTimeEnd.Invoke();
    }
    if (blendLeft_ >= 0.0f) {
        blendLeft_ -= dt;
        if (blendLeft_ < 0.0f) {
            RestorePoses();
            // Cleared before the event, so a handler sees the ragdoll as finished and can start a
            // new one that records fresh poses.
            started_ = false;
            onLast.Invoke();
        }
    }
}

void RagdollController::KeepPoses() {
    // A second hit on a limp or blending character must keep the animated poses, not record the
    // fallen ones.
    if (started_) return;
    poses_.clear();
    // A missing bone still gets an entry, which keeps `poses_` and `bones` matched by index.
    for (auto& bone : bones)
        poses_.push_back(bone ? Pose{bone->localPosition(), bone->localRotation()} : Pose{});
}

void RagdollController::RestorePoses() {
    for (std::size_t i = 0; i < bones.size() && i < poses_.size(); ++i) {
        if (!bones[i]) continue;
        SetLimp(*bones[i], false);
        bones[i]->SetLocalPosition(poses_[i].position);
        bones[i]->SetLocalRotation(poses_[i].rotation);
    }
}

void RagdollController::StartRagdoll() {
    KeepPoses();
    started_ = true;
    // Going limp again during a blend cancels it, and its `onLast` with it.
    blendLeft_ = -1.0f;
    for (auto& bone : bones)
        if (bone) SetLimp(*bone, true);
}

void RagdollController::StartRagdoll(int bone, const engine::Vector3& force, const engine::Vector3& hitForce) {
    StartRagdoll();
    // A bad index only skips the throw; the character is already limp by now, and `thrownBone_`
    // keeps its earlier value.
    if (bone < 0 || bone >= static_cast<int>(bones.size()) || !bones[static_cast<std::size_t>(bone)]) return;
    thrownBone_ = bone;
    if (auto* body = bones[static_cast<std::size_t>(bone)]->gameObject().GetComponent<engine::Rigidbody>()) {
        body->AddForce(force, engine::ForceMode::Impulse);
        body->AddForce(hitForce, engine::ForceMode::VelocityChange);
    }
}

void RagdollController::StartRagdoll(const engine::Vector3& hitForce) {
    StartRagdoll();
    if (!bones.empty() && bones.front()) {
        thrownBone_ = 0;
        if (auto* body = bones.front()->gameObject().GetComponent<engine::Rigidbody>())
            body->AddForce(hitForce, engine::ForceMode::Impulse);
    }
    eventLeft_ = eventTime;
    onHit.Invoke();
}

void RagdollController::BlendToAnimation() {
    if (!started_ || blending()) return;
    // The character gets up where its hips came down.
    if (!bones.empty() && bones.front() && bones.front()->parent()) {
        // Only x and z follow the hips: with hips at (4, 0.2, 7) and the root at height 1, the
        // root moves to (4, 1, 7).
        engine::Vector3 rest = bones.front()->position();
        rest.y = transform().position().y;
        transform().SetPosition(rest);
    }
    // The bones freeze where they lie for the blend time; `Update` puts the poses back when it
    // runs out.
    for (auto& bone : bones)
        if (bone) SetLimp(*bone, false);
    blendLeft_ = blendTime;
}

void RagdollController::StopRagdoll() {
    eventLeft_ = -1.0f;
    blendLeft_ = -1.0f;
    // Without a started ragdoll the stored poses may be empty or left from an earlier fall, so
    // they are not applied.
    if (started_) RestorePoses();
    started_ = false;
}

int RagdollController::IndexOf(const engine::Transform* bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].get() == bone) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ragdoll
