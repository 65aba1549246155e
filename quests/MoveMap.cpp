#include "quests/MoveMap.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "quests/GameUI.h"

void MoveMap::OnEnable() {
    engine::Camera* view = bigMapView.get();
    engine::GameObject* icon = GameUI::instPlayerIcon.get();
    if (!view || !icon || !BigMapActive()) return;
    const engine::Vector3 at = icon->transform().position();
    const engine::Vector3 own = view->transform().position();
    view->transform().SetPosition({at.x, own.y, at.z});
}

namespace {

// One finger stands for the mouse, as on a phone.
engine::Vector3 PointerPosition() {
    if (engine::Input::touchCount() == 1) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    return engine::Input::mousePosition();
}

bool PointerDown() {
    if (engine::Input::touchCount() == 1) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

bool PointerHeld() { return engine::Input::touchCount() == 1 || engine::Input::GetMouseButton(0); }

}  // namespace

engine::Vector3 MoveMap::WorldUnderPointer() const {
    engine::Camera* view = bigMapView.get();
    if (!view) return {};
    const engine::Vector3 pointer = PointerPosition();
    const float depth = view->transform().position().y - transform().position().y;
    return view->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

bool MoveMap::PointerOnPlane() const {
    engine::Camera* view = bigMapView.get();
    auto* collider = gameObject().GetComponent<engine::Collider>();
    if (!view || !collider) return false;
    if (collider->isTrigger() && !engine::Physics::queriesHitTriggers()) return false;
    engine::RaycastHit hit;
    return collider->Raycast(view->ScreenPointToRay(PointerPosition()), hit, view->farClipPlane);
}

void MoveMap::Update() {
    // The pointer's press and drag on the plane.
    if (PointerDown() && PointerOnPlane()) {
        pressed_ = true;
        OnMouseDown();
    } else if (pressed_ && PointerHeld()) {
        OnMouseDrag();
    }
    if (!PointerHeld()) pressed_ = false;
    // The desktop's wheel stands for the pinch.
    if (const float wheel = engine::Input::mouseScrollDelta().y; wheel != 0.0f && BigMapActive()) zoom(wheel * kWheelStep);

    if (!BigMapActive() || HelperFunctionsTQ::IsPointerOverUIObject()) return;
    twoFingersTouching = engine::Input::touchCount() == 2;
    if (!twoFingersTouching) return;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    Pinch(a.position, a.deltaPosition, b.position, b.deltaPosition, engine::Time::unscaledDeltaTime());
}

void MoveMap::OnMouseDown() {
    if (twoFingersTouching || !BigMapActive() || HelperFunctionsTQ::IsPointerOverUIObject()) return;
    touchStart = WorldUnderPointer();
}

void MoveMap::OnMouseDrag() {
    engine::Camera* view = bigMapView.get();
    if (!view || twoFingersTouching || !BigMapActive() || HelperFunctionsTQ::IsPointerOverUIObject()) return;
    engine::Transform& cam = view->transform();
    cam.SetPosition(cam.position() + (touchStart - WorldUnderPointer()));
    engine::Vector3 local = cam.localPosition();
    local.x = engine::Mathf::Clamp(local.x, horizontalRange.x, horizontalRange.y);
    local.z = engine::Mathf::Clamp(local.z, verticalRange.x, verticalRange.y);
    cam.SetLocalPosition(local);
}

void MoveMap::Pinch(engine::Vector2 a, engine::Vector2 aDelta, engine::Vector2 b, engine::Vector2 bDelta,
                    float deltaTime) {
    const float before = (a - aDelta - (b - bDelta)).magnitude();
    const float now = (a - b).magnitude();
    zoom((now - before) * pinchSpeed * deltaTime);
}

void MoveMap::zoom(float increment) {
    engine::Camera* view = bigMapView.get();
    if (!view) return;
    view->orthographicSize = engine::Mathf::Clamp(view->orthographicSize + increment, zoomOutMin, zoomOutMax);
    if (zoomingInOutEvent.HasSubscribers()) zoomingInOutEvent.Raise(view->orthographicSize, increment);
}
