#pragma once
// Until the hero lands: a capsule the player walks through the city with the "Horizontal" and "Vertical"
// axes (joystick, keys), kept on the ground by a character mover, with the main camera trailing it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace content::hero {

class StandInPlayer : public engine::MonoBehaviour {
public:
    float speed = 8.0f;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 cameraOffset{0.0f, 6.0f, -10.0f};

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::CharacterController> controller_;
};

}  // namespace content::hero
