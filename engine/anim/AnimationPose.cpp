/*
 * On each late update, passes the playing state's pose name and normalized time to the figure;
 * Start only fills the references left unset.
 */
#include "engine/anim/AnimationPose.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FigurePose.h"

namespace engine {

void AnimationPose::Start() {
    if (!animation) animation = GetComponent<Animation>();
    if (!figure) figure = GetComponentInChildren<FigurePose>(true);
}

void AnimationPose::LateUpdate() {
    if (!animation || !figure) {
        if (!warned_) {
            warned_ = true;
            Debug::LogWarning("[anim] '" + name() + "' has " + (animation ? "no figure to pose" : "no clip player") +
                              ", its figure stays as it is");
        }
        return;
    }
    const AnimationState* state = animation->playing();
    if (!state) return;
    // Normalized time is clock over length: 0.5 s into a 2 s clip asks for the pose at 0.25.
    figure->Pose(state->clip.pose.empty() ? state->clip.name : state->clip.pose, state->normalizedTime());
}

}  // namespace engine
