#pragma once
// The rifle rig's capsule mover on the engine's character controller. The rig stands still in play; its
// velocity only drives the gun sway. Each frame it moves by `inputMoveDirection` × `maxSpeed` (× `boost`
// when above 1), with gravity and a jump of `jumpSpeed` when grounded. Without a controller it does nothing.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
}

class CharacterMotor : public engine::MonoBehaviour {
public:
    engine::Vector3 inputMoveDirection;
    bool inputJump = false;
    float boost = 1.0f;
    float maxSpeed = 4.0f;
    float jumpSpeed = 4.0f;
    float gravity = 10.0f;

    void Awake() override;
    void Update() override;
    engine::Vector3 velocity() const;

private:
    engine::Ref<engine::CharacterController> controller_;
    float verticalSpeed_ = 0.0f;
};
