#pragma once
// The hero camera's numbers per hero state, a data asset (assets/hero/CameraValues.json) read once per
// process. In every state triple X is the side offset, Y the height and Z the distance; ropeFlyingValues and
// glidingValues hold (side, height, distance) as (x, y, z). A field the document lacks keeps its default.
//
// Choice: a missing or unparsable document is logged once and Asset() answers nullptr for the rest of the
// run; the camera then keeps its own construction defaults instead of taking per-state offsets.
#include <memory>
#include <string_view>

#include "engine/math/Vector3.h"

namespace QRV {

struct CameraValues {
    float turnSmooth = 0.1f;
    float moveSpeed = 9.0f;
    float aimSpeed = 25.0f;
    float y_rotate_Speed = 8.0f;
    float x_rotate_Speed = 8.0f;
    float minAngle = -35.0f;
    float maxAngle = 35.0f;
    float normalZ = -4.0f;
    float normalX = 0.0f;
    float aimZ = -0.5f;
    float aimX = 0.0f;
    float aimY = 0.0f;
    float normalY = 0.0f;
    float crouchY = 0.0f;
    float tornadoZ = 10.0f;
    float tornadoX = 0.1f;
    float tornadoY = 0.0f;
    float flyingIdleX = 0.0f, flyingIdleY = 0.0f, flyingIdleZ = 0.0f;
    float flyingMoveX = 0.0f, flyingMoveY = 0.0f, flyingMoveZ = 0.0f;
    float aimIdleX = 0.0f, aimIdleY = 0.0f, aimIdleZ = 0.0f;
    float aimMoveX = 0.0f, aimMoveY = 0.0f, aimMoveZ = 0.0f;
    float adaptSpeed = 9.0f;
    engine::Vector3 ropeFlyingValues;
    engine::Vector3 glidingValues;

    // The asset, loaded on first use; nullptr (logged once) when it is missing or does not parse.
    static const CameraValues* Asset();
    // Drops the cached asset and the failure note, so the next use reads the document again (tests).
    static void Forget();
    // Reads a document; nullptr (logged) when it does not parse or is not an object.
    static std::unique_ptr<CameraValues> FromJson(std::string_view text, std::string_view source);
};

}  // namespace QRV
