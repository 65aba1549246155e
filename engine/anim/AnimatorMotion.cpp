// Animator: root motion, the OnAnimatorMove/OnAnimatorIK calls, look-at and bone lookups.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace engine {

// An axis whose rootAxisParameter index is negative keeps its authored velocity; otherwise that
// component is multiplied by the float parameter at that index. A rootVelocity of (0, 0, 2) whose
// z axis points at a parameter holding 0.5 gives (0, 0, 1).
Vector3 Animator::AxisScaled(const AnimatorStateDef& state) const {
    Vector3 v = state.rootVelocity;
    float* axes[3] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3; ++i)
        if (state.rootAxisParameter[i] >= 0) *axes[i] *= params_[static_cast<std::size_t>(state.rootAxisParameter[i])].f;
    return v;
}

// Only layer 0 contributes. Its current state gives a local velocity and turn rate, and during a
// transition the next state's values are blended over them. The results are stored for the getters
// and for ApplyBuiltinRootMotion; the transform is not moved here.
void Animator::ComputeRootMotion(float dt) {
    Vector3 localVelocity;
    float turn = 0.0f;
    if (!layers_.empty()) {
        const LayerRun& run = layers_[0];
        if (const AnimatorStateDef* cur = StateDef(0, run.current.state)) {
            const float s = EffectiveSpeed(*cur);
            localVelocity = AxisScaled(*cur) * s;
            turn = cur->turnRate * s;
        }
        if (run.inTransition)
            if (const AnimatorStateDef* next = StateDef(0, run.next.state)) {
                // A transition 0.1 s into a 0.4 s blend weighs the next state at 0.25. Zero
                // duration counts as fully blended, which avoids dividing by zero.
                const float w = run.duration > 0.0f ? Mathf::Clamp01(run.elapsed / run.duration) : 1.0f;
                const float s = EffectiveSpeed(*next);
                localVelocity = Vector3::LerpUnclamped(localVelocity, AxisScaled(*next) * s, w);
                turn = Mathf::LerpUnclamped(turn, next->turnRate * s, w);
            }
    }
    const Quaternion rotation = transform().rotation();
    // The rotation used is the one before this step's turn, so velocity_ and deltaPosition_ are in
    // world space along the old facing.
    velocity_ = rotation * localVelocity;
    angularVelocity_ = Vector3(0.0f, turn, 0.0f);
    deltaPosition_ = velocity_ * dt;
    deltaRotation_ = Quaternion::Euler(0.0f, turn * dt, 0.0f);
    // With dt at 0 the deltas are already zero, but the velocities do not depend on dt and must be
    // cleared separately.
    if (dt <= 0.0f) {
        velocity_ = Vector3::zero;
        angularVelocity_ = Vector3::zero;
    }
}

// Reading any of these four motion getters inside OnAnimatorMove counts as the script taking over,
// so the built-in motion is then skipped. Reads at other times leave the flag alone.
Vector3 Animator::deltaPosition() const {
    if (dispatchingMove_) rootMotionTaken_ = true;
    return deltaPosition_;
}

Quaternion Animator::deltaRotation() const {
    if (dispatchingMove_) rootMotionTaken_ = true;
    return deltaRotation_;
}

Vector3 Animator::velocity() const {
    if (dispatchingMove_) rootMotionTaken_ = true;
    return velocity_;
}

Vector3 Animator::angularVelocity() const {
    if (dispatchingMove_) rootMotionTaken_ = true;
    return angularVelocity_;
}

void Animator::ApplyBuiltinRootMotion() {
    // A script calling this from OnAnimatorMove sets the flag, which stops DispatchAnimatorMove
    // from adding the same delta a second time.
    if (dispatchingMove_) rootMotionTaken_ = true;
    if (deltaPosition_ == Vector3::zero && deltaRotation_ == Quaternion::identity) return;
    Transform& t = transform();
    t.SetPositionAndRotation(t.position() + deltaPosition_, t.rotation() * deltaRotation_);
}

void Animator::DispatchAnimatorMove() {
    GameObject& go = gameObject();
    if (!go.activeInHierarchy()) return;
    rootMotionTaken_ = false;
    dispatchingMove_ = true;
    // The version catches scripts that move the transform without reading the motion getters;
    // either sign of control suppresses the built-in step.
    const std::uint64_t before = transform().changeVersion();
    for (MonoBehaviour* mb : go.GetComponents<MonoBehaviour>())
        if (mb->isActiveAndEnabled()) Engine::Current().Guard(*mb, "OnAnimatorMove", [mb] { mb->OnAnimatorMove(); });
    dispatchingMove_ = false;
    if (rootMotionTaken_ || transform().changeVersion() != before) return;
    if (applyRootMotion) ApplyBuiltinRootMotion();
}

void Animator::DispatchAnimatorIK() {
    if (!controller_) return;
    GameObject& go = gameObject();
    for (int l = 0; l < layerCount(); ++l) {
        // Activity is tested again for each layer because a callback on an earlier one may have
        // deactivated the object.
        if (!controller_->layers[static_cast<std::size_t>(l)].ikPass || !go.activeInHierarchy()) continue;
        for (MonoBehaviour* mb : go.GetComponents<MonoBehaviour>())
            if (mb->isActiveAndEnabled())
                Engine::Current().Guard(*mb, "OnAnimatorIK", [mb, l] { mb->OnAnimatorIK(l); });
    }
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_ = LookAt{Mathf::Clamp01(weight), Mathf::Clamp01(bodyWeight), Mathf::Clamp01(headWeight),
                     Mathf::Clamp01(eyesWeight), Mathf::Clamp01(clampWeight)};
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const std::string_view boneName = HumanBodyBoneName(bone);
    if (boneName.empty()) return nullptr;
    // Children are pushed in reverse so the first child is popped first, giving a depth-first,
    // parent-before-child search. The animator's own object is not tested, and the first match
    // wins.
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name() == boneName) return t;
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    return nullptr;
}

}  // namespace engine
