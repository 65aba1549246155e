#pragma once
// Shows the legacy clip player's playing clip on a rigid-part figure (see FigureBuilder): each frame, the pose
// clip that clip names, at its normalized time, through the figure's FigurePose. So an object that plays single
// named clips without a state machine moves its limbs as the animator's figures do.
//
// Choices worth knowing:
// - Runs in LateUpdate, after the clip player advanced in the Animation phase.
// - The clip player is the one on this object and the FigurePose the nearest on it or below it, found on Start
//   unless set; without either it does nothing (one log line).
// - While no clip plays (a Once clip that ended, a Stop), the bones keep the last pose shown, so a figure does
//   not snap to its rest pose between two shots.
// - A pose clip that is missing logs once (as every asset does) and shows the rest pose.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class FigurePose;

class AnimationPose : public MonoBehaviour {
public:
    Ref<Animation> animation;
    Ref<FigurePose> figure;

    void Start() override;
    void LateUpdate() override;

private:
    bool warned_ = false;
};

}  // namespace engine
