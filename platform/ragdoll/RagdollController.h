#pragma once
// Stand-in for the ragdoll package: the bones of a character (`bones`, each with a collider switched off and a
// rigid body kept kinematic while the character is animated) go limp when the ragdoll starts.
// `StartRagdoll(bone, force, hitForce)` also throws one bone: `force` as an impulse on it and `hitForce` as a
// velocity change, the package's two force arguments. `StartRagdoll(hitForce)` throws the first bone (the
// hips) with `hitForce` as an impulse and runs the package's events:
// - `onHit` at once;
// - `onTimeEnd` once `eventTime` seconds of scaled time have passed;
// - `onLast` when a `BlendToAnimation` has finished: the bones are back in their animated pose.
// Choices:
// - Bones remember their local pose when the ragdoll starts; the blend and `StopRagdoll` put them back, the
//   blend first moving the character's root to where the hips came to rest.
// - The blend takes `blendTime` seconds (scaled time); a stop during it cancels the last event.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace ragdoll {

class RagdollController : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> bones;
    float eventTime = 3.0f;
    float blendTime = 0.5f;
    engine::Action<> onHit;
    engine::Action<> onTimeEnd;
    engine::Action<> onLast;

    void Update() override;

    void StartRagdoll();
    void StartRagdoll(int bone, const engine::Vector3& force, const engine::Vector3& hitForce);
    void StartRagdoll(const engine::Vector3& hitForce);
    // Back to animation over `blendTime`; `onLast` when done.
    void BlendToAnimation();
    // At once, with no event: bones kinematic and back in their pose.
    void StopRagdoll();
    // Index of `bone` among `bones`, or -1.
    int IndexOf(const engine::Transform* bone) const;
    bool started() const { return started_; }
    bool blending() const { return blendLeft_ >= 0.0f; }
    int thrownBone() const { return thrownBone_; }

private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    void KeepPoses();
    void RestorePoses();

    bool started_ = false;
    int thrownBone_ = -1;
    float eventLeft_ = -1.0f;
    float blendLeft_ = -1.0f;
    std::vector<Pose> poses_;
};

}  // namespace ragdoll
