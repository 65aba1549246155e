/*
 * Recomputes the orthographic size from the screen's proportions; a scene width of 10 on a 1000 by
 * 500 screen gives 4.
 */
#include "core/CameraSize.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

void CameraSize::Start() { _camera = GetComponent<engine::Camera>(); }

void CameraSize::Update() {
    if (!_camera) return;
    const int width = engine::Screen::width();
    if (width <= 0) return;
    const float height = static_cast<float>(engine::Screen::height());
    _camera->orthographicSize = sceneWidth / static_cast<float>(width) * 0.8f * height;
}
