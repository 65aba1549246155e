#pragma once
// Top-down camera: the mouse wheel zooms along (0, −1, 1), a right-button drag turns it about the vertical axis,
// and the pointer at a screen edge scrolls it along its own axes within limits around its start position (one
// direction per frame: right, left, forward, back, first match wins).
#include "engine/core/MonoBehaviour.h"

class CameraOrbit : public engine::MonoBehaviour {
public:
    float speed = 2.0f;
    float zoom_speed = 2.0f;
    float speed_x = 200.0f;
    float rotation_y = 0.0f;
    int edge_threshold = 5;
    float scroll_limit_x = 5.0f;
    float scroll_limit_z = 5.0f;

    void Start() override;
    void Update() override;
};
