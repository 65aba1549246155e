#pragma once
// The big map's pan and pinch, on the map plane; enabled only while the big map is open. One finger (or the
// mouse) on the plane's collider drags the big-map camera, clamped to `horizontalRange` and `verticalRange`
// (its local x and z); two fingers zoom it within [`zoomOutMin`, `zoomOutMax`] on unscaled time, raising
// `zoomingInOutEvent` with the new size and the increment. Both work at time scale 0.
//
// The press and drag on the plane's collider come from the engine's pointer routing (engine/input/MouseEvents.h).
// Choices recorded here: on the desktop the mouse wheel zooms by `kWheelStep` a notch, as the pinch would. Each
// frame while the big map shows, the size is brought back within the zoom limits even when the pinch itself is
// skipped (a finger over UI), so another zoom of the same camera that ran earlier in the frame (the unbounded
// `CameraZoomPinch`) never leaves it outside them; that correction raises no event.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

class MoveMap : public engine::MonoBehaviour, public engine::PointerHandler {
public:
    static inline engine::Event<float, float> zoomingInOutEvent;
    static constexpr float kWheelStep = 40.0f;

    engine::Ref<engine::GameObject> bigMap;
    engine::Ref<engine::Camera> bigMapView;
    float moveSpeed = 100.0f;
    engine::Vector3 offset, curScreenPoint, startingPos;
    engine::Ref<engine::GameObject> eventSystem;
    engine::Vector2 horizontalRange{-500.0f, 500.0f};
    engine::Vector2 verticalRange{-500.0f, 500.0f};
    bool twoFingersTouching = false;
    engine::Vector3 touchStart;
    float zoomOutMin = -1000.0f;
    float zoomOutMax = -200.0f;
    float pinchSpeed = 10.0f;

    void OnEnable() override;
    void Update() override;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    // Pinch with two touches of these positions and deltas this frame, over `deltaTime` unscaled seconds.
    void Pinch(engine::Vector2 a, engine::Vector2 aDelta, engine::Vector2 b, engine::Vector2 bDelta, float deltaTime);
    void zoom(float increment);

private:
    bool BigMapActive() const { return bigMap && bigMap->activeInHierarchy(); }
    engine::Vector3 WorldUnderPointer() const;
};
