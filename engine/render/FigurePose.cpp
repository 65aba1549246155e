/*
 * Rotates a figure's bones each frame from one or two clips. LateUpdate picks the clips and times,
 * from the animator's layer 0 if it has a controller and otherwise from the component's own clock,
 * and passes them to Pose. Pose samples the clips for the bones that CollectBones matched by name
 * and sets each local rotation relative to its stored rest.
 */
#include "engine/render/FigurePose.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FigureClip.h"

namespace engine {
namespace {

// Looping time keeps only its fraction: 2.25 gives 0.25, and -0.25 gives 0.75 because floor rounds
// down. Other clips are clamped, so 1.4 stays at 1.
float Phase(float normalizedTime, bool loop) {
    if (!loop) return std::fmin(std::fmax(normalizedTime, 0.0f), 1.0f);
    const float f = normalizedTime - std::floor(normalizedTime);
    return f;
}

void Collect(Transform& t, std::vector<Transform*>& out) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        out.push_back(child);
        Collect(*child, out);
    }
}

}  // namespace

void FigurePose::Start() {
    if (!animator) animator = GetComponentInParent<Animator>(true);
    CollectBones();
}

void FigurePose::CollectBones() {
    collected_ = true;
    bones_.clear();
    std::vector<Transform*> all;
    Collect(transform(), all);
    for (Transform* t : all) {
        const std::string& name = t->gameObject().name();
        for (int i = 0; i < static_cast<int>(HumanBodyBones::LastBone); ++i)
            if (HumanBodyBoneName(static_cast<HumanBodyBones>(i)) == name) {
                // The rest rotation must be read while the bone is still unposed, since Pose
                // overwrites localRotation.
                bones_.push_back({name, Ref<Transform>(t), t->localRotation()});
                break;
            }
    }
}

// Gives an empty name when there is no controller, no layer or no matching state.
std::string FigurePose::ClipOf(int stateHash) const {
    const AnimatorController* c = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!c || c->layers.empty()) return {};
    const int index = c->layers[0].FindState(stateHash);
    return index < 0 ? std::string() : c->layers[0].states[static_cast<std::size_t>(index)].clip;
}

void FigurePose::Pose(const std::string& clipName, float t, const std::string& next, float nextT, float w) {
    if (!collected_) CollectBones();
    shown_ = clipName;
    const auto a = FigureClip::Load(clipName);
    // With no second clip, or a weight of zero, the blend is skipped. A transition into a state
    // without a clip therefore keeps showing the current one.
    const auto b = next.empty() || w <= 0.0f ? nullptr : FigureClip::Load(next);
    const float ta = Phase(t, a->loop);
    const float tb = b ? Phase(nextT, b->loop) : 0.0f;
    for (const Bone& bone : bones_) {
        // A bone destroyed since collection is skipped.
        if (!bone.transform) continue;
        Quaternion q = Quaternion::Euler(a->Sample(bone.name, ta));
        if (b) q = Quaternion::Slerp(q, Quaternion::Euler(b->Sample(bone.name, tb)), w);
        bone.transform->SetLocalRotation(bone.rest * q);
    }
}

void FigurePose::LateUpdate() {
    if (animator && animator->runtimeAnimatorController()) {
        const AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
        if (animator->IsInTransition(0)) {
            const AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
            Pose(ClipOf(now.fullPathHash), now.normalizedTime, ClipOf(next.fullPathHash), next.normalizedTime,
                 animator->GetAnimatorTransitionInfo(0).normalizedTime);
        } else {
            Pose(ClipOf(now.fullPathHash), now.normalizedTime);
        }
        return;
    }
    if (clip.empty()) return;
    // time_ counts passes, not seconds: half a second at speed 1 with a clipLength of 2 adds 0.25.
    // The lower bound keeps a zero length from dividing by zero.
    time_ += Time::deltaTime() * speed / std::fmax(clipLength, 1e-3f);
    Pose(clip, time_);
}

}  // namespace engine
