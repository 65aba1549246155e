#pragma once
// Stand-in for the ragdoll package: the bones of a character (`bones`, each with a rigid body kept kinematic
// while the character is animated) go limp when the ragdoll starts. `StartRagdoll(bone, force, hitForce)`
// also throws one bone: `force` as an impulse on it and `hitForce` as a velocity change, the package's two
// force arguments.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace ragdoll {

class RagdollController : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> bones;

    void StartRagdoll();
    void StartRagdoll(int bone, const engine::Vector3& force, const engine::Vector3& hitForce);
    // Index of `bone` among `bones`, or -1.
    int IndexOf(const engine::Transform* bone) const;
    bool started() const { return started_; }
    int thrownBone() const { return thrownBone_; }

private:
    bool started_ = false;
    int thrownBone_ = -1;
};

}  // namespace ragdoll
