#pragma once
// Fits its orthographic camera to a scene width: size = sceneWidth / screen width × 0.8 × screen height, every
// frame, so a resize refits it. A zero-width screen (no window yet) leaves the size as it is.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraSize : public engine::MonoBehaviour {
public:
    float sceneWidth = 10.0f;
    float sceneHeight = 2.3f;
    engine::Ref<engine::Camera> _camera;

    void Start() override;
    void Update() override;
};
