#pragma once
// Poses a rigid-part figure (see FigureBuilder) from the animator's state: the clip of the current state on
// layer 0 at its normalized time, blended into the next state's clip across a transition. Without an animator
// it plays `clip` on its own clock, as the model gallery's figures do.
//
// Choices worth knowing:
// - Runs in LateUpdate, after the animator has advanced this frame.
// - The animator is the nearest one on this object or its parents, found on Start unless set.
// - Bones are the descendants named like the body bones; their rest rotations are read once, and each pose
//   is rest * Euler(sampled angles), so a clip that leaves a bone out keeps it at rest.
// - A non-looping clip holds its last pose once its time passes 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Animator;
class Transform;
struct FigureClip;

class FigurePose : public MonoBehaviour {
public:
    Ref<Animator> animator;
    std::string clip;  // played when there is no animator
    float speed = 1.0f;
    float clipLength = 1.0f;  // seconds per pass of `clip`

    // The clip being shown and its normalized time (for tests and the state dump).
    const std::string& shownClip() const { return shown_; }

    void Start() override;
    void LateUpdate() override;
    // Poses the bones for `clipName` at normalized time `t` (blended with `next` at weight `w`).
    void Pose(const std::string& clipName, float t, const std::string& next = {}, float nextT = 0.0f, float w = 0.0f);

private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        Quaternion rest;
    };
    void CollectBones();
    std::string ClipOf(int stateHash) const;

    std::vector<Bone> bones_;
    bool collected_ = false;
    float time_ = 0.0f;
    std::string shown_;
};

}  // namespace engine
