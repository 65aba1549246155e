#pragma once
// Turns about the vertical axis toward the active player manager's current player (the height difference is
// ignored), by a spherical step of frame time × `damping` each frame. With no current player, or the player
// straight above or below, it keeps its rotation.
#include "engine/core/MonoBehaviour.h"

class RotateTowardsPlayer : public engine::MonoBehaviour {
public:
    float damping = 10.0f;

    void Update() override;
};
