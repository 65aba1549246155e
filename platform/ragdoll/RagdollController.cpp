#include "platform/ragdoll/RagdollController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace ragdoll {

void RagdollController::StartRagdoll() {
    started_ = true;
    for (auto& bone : bones) {
        if (!bone) continue;
        if (auto* body = bone->gameObject().GetComponent<engine::Rigidbody>()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
        }
    }
}

void RagdollController::StartRagdoll(int bone, const engine::Vector3& force, const engine::Vector3& hitForce) {
    StartRagdoll();
    if (bone < 0 || bone >= static_cast<int>(bones.size()) || !bones[static_cast<std::size_t>(bone)]) return;
    thrownBone_ = bone;
    if (auto* body = bones[static_cast<std::size_t>(bone)]->gameObject().GetComponent<engine::Rigidbody>()) {
        body->AddForce(force, engine::ForceMode::Impulse);
        body->AddForce(hitForce, engine::ForceMode::VelocityChange);
    }
}

int RagdollController::IndexOf(const engine::Transform* bone) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].get() == bone) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ragdoll
