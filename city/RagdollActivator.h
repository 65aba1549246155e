#pragma once
// On a pedestrian or an enemy: switches its body between animation and the ragdoll package's physics. A
// civilian knocked down lies for the package's event time, then 5 s more, and is removed; an enemy blends back
// to animation and carries on.
// Choices:
// - The body's own collider is the first non-trigger collider on its object; the ragdoll bones' colliders
//   are the ones on the package's bones.
// - Switching a civilian off also puts the package's bones back in their pose, so the pooled body comes back
//   standing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace ragdoll {
class RagdollController;
}

class RagdollActivator : public engine::MonoBehaviour {
public:
    static constexpr float kEventTime = 3.0f;
    static constexpr float kRemoveSeconds = 5.0f;

    bool isEnemyAI = false;
    std::vector<engine::Ref<engine::Behaviour>> componentsToDisable;
    engine::Ref<ragdoll::RagdollController> m_Ragdoll;
    int totalRagdollRbs = 0;
    engine::Vector3 positionBeforeEnablingRagdoll;
    bool ragdollDisabled = false;

    void Start() override;

    void EnableRagdoll(bool enable, const engine::Vector3& dir, float forceVal);
    void DisableRagdoll() { EnableRagdoll(false, engine::Vector3::zero, 0.0f); }
    bool ragdollOn() const { return on_; }

private:
    void OnTimeEnd();
    bool on_ = false;
};
