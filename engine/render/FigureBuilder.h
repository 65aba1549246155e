#pragma once
// Builds a humanoid of rigid parts from a FigureModel: a bone hierarchy named like the animator's bones
// ("Hips", "Spine", "Chest", "Neck", "Head", "LeftUpperArm", "LeftLowerArm", "LeftHand", "LeftUpperLeg",
// "LeftLowerLeg", "LeftFoot" and the right-hand ones), each bone carrying the mesh parts it moves.
//
// Choices worth knowing:
// - Feet stand at the parent's origin, facing +Z; limbs hang straight down from their joints in the rest
//   pose, so a clip's angles are plain rotations of each joint (x swings a limb forward or back).
// - Parts have no colliders; they share one material per colour, so a crowd does not copy materials.
// - A placeholder model gives one magenta capsule named "Placeholder" and no bones.
// - Every figure also gets a one-shape stand-in "FarShape" for distant views; the renderer's level of detail
//   picks between it and the parts (see LodGroup).
#include "engine/render/FigureModel.h"

namespace engine {

class GameObject;
class Transform;

struct FigureBuild {
    Transform* root = nullptr;  // the "Figure" object under the owner
    int parts = 0;              // mesh parts made (the far shape not counted)
};

FigureBuild BuildFigure(GameObject& owner, const FigureModel& model);

}  // namespace engine
