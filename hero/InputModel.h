#pragma once
// The input of one physics step, filled by CharacterInput and copied whole into the controller.
#include <cmath>

#include "engine/math/Vector3.h"

namespace QRV {

struct InputModel {
    engine::Vector3 freeMoveDirection;    // camera forward * vertical + camera right * horizontal, as is
    engine::Vector3 strafeMoveDirection;  // camera forward
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float upDown = 0.0f;
    float leftRight = 0.0f;
    bool ropeInput = false;
    bool jumpInput = false;
    bool fireInput = false;
    bool lazerAttack = false;
    bool sprintInput = false;
    bool superKickInput = false;
    bool changeClothInput = false;
    bool fireTorchInput = false;
    bool fireBallThrowInput = false;
    bool tornadoInput = false;
    bool flyingInput = false;

    float MoveAmount() const {
        const float amount = std::fabs(horizontal) + std::fabs(vertical);
        return amount > 1.0f ? 1.0f : amount;
    }
};

}  // namespace QRV
