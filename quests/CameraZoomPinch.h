/*
 * In a frame with exactly two touches, the change in the distance between them, times
 * TouchZoomSpeed, is applied to the map camera's orthographic size.
 */
#pragma once
// A plain two-finger zoom of a map camera's orthographic size, with no bounds.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

class CameraZoomPinch : public engine::MonoBehaviour {
public:
    float MouseZoomSpeed = 15.0f;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 0.1f;
    float ZoomMaxBound = 179.9f;
    engine::Ref<engine::Camera> mapCamera;

    void Update() override {
        if (engine::Input::touchCount() != 2) return;
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        Zoom(a.position, a.deltaPosition, b.position, b.deltaPosition);
    }
    void Zoom(engine::Vector2 a, engine::Vector2 aDelta, engine::Vector2 b, engine::Vector2 bDelta) {
        if (!mapCamera) return;
        // Taking each finger's delta off its position gives where it was before the move: a touch
        // at x 300 that moved 20 was at 280. At speed 0.1 a change of 50 in the distance alters
        // the size by 5.
        const float previous = (a - aDelta - (b - bDelta)).magnitude();
        const float current = (a - b).magnitude();
        mapCamera->orthographicSize -= (previous - current) * TouchZoomSpeed;
    }
};
