#pragma once
// The drawn body of a street character: a "Body" object under the character that is the ragdoll's one bone
// (a limp capsule, off while the character stands, and a kinematic body), carrying a limbed figure posed by
// the animator nearest above it. Pedestrians and the gunmen share it, so a car knocks both down alike.
#include "engine/render/FigureModel.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content::city {

struct RagdollFigureSize {
    float radius;
    float height;
    float mass;
};

struct RagdollFigure {
    engine::Transform* body = nullptr;          // the ragdoll bone
    engine::Transform* figure = nullptr;        // the drawn figure; what it carries (guns) goes here, so a far
                                                // figure drops it with its parts
    engine::MeshRenderer* farShape = nullptr;   // what draws the figure far off; the clean-ups ask it if seen
};

RagdollFigure BuildRagdollFigure(engine::GameObject& owner, const engine::FigureModel& look, const RagdollFigureSize& size);

}  // namespace content::city
