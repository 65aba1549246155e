/*
 * Turns wheel, pinch and drag input into movement and zoom of the big-map camera. OnEnable centres
 * the view on the player's icon, OnMouseDown stores the grabbed world point in `touchStart`, and
 * OnMouseDrag moves the camera to keep that point under the pointer. Update handles the wheel and
 * two-finger input, and both end in zoom, which clamps the size and raises the event.
 */
#include "quests/MoveMap.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "quests/GameUI.h"

void MoveMap::OnEnable() {
    engine::Camera* view = bigMapView.get();
    engine::GameObject* icon = GameUI::instPlayerIcon.get();
    if (!view || !icon || !BigMapActive()) return;
    const engine::Vector3 at = icon->transform().position();
    const engine::Vector3 own = view->transform().position();
    // Only x and z follow the icon; the camera keeps its own height.
    view->transform().SetPosition({at.x, own.y, at.z});
}

namespace {

// The first finger stands for the mouse, as on a phone (and as the engine routes the press).
engine::Vector3 PointerPosition() {
    if (engine::Input::touchCount() >= 1) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    return engine::Input::mousePosition();
}

}  // namespace

engine::Vector3 MoveMap::WorldUnderPointer() const {
    engine::Camera* view = bigMapView.get();
    if (!view) return {};
    const engine::Vector3 pointer = PointerPosition();
    // The camera's height above the map plane serves as the depth, so the converted point lies on
    // the plane for a camera looking straight down.
    const float depth = view->transform().position().y - transform().position().y;
    return view->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void MoveMap::Update() {
    // The desktop's wheel stands for the pinch.
    if (const float wheel = engine::Input::mouseScrollDelta().y; wheel != 0.0f && BigMapActive()) zoom(wheel * kWheelStep);

    if (!BigMapActive()) return;
    if (engine::Camera* view = bigMapView.get())
        view->orthographicSize = engine::Mathf::Clamp(view->orthographicSize, zoomOutMin, zoomOutMax);
    if (HelperFunctionsTQ::IsPointerOverUIObject()) return;
    // Exactly two fingers pinch. With three, neither the pinch nor the drag runs, as the drag
    // stops at two or more.
    twoFingersTouching = engine::Input::touchCount() == 2;
    if (!twoFingersTouching) return;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    Pinch(a.position, a.deltaPosition, b.position, b.deltaPosition, engine::Time::unscaledDeltaTime());
}

namespace {
// A second finger landing shows here before this frame's Update sees it.
bool TwoFingers(bool touching) { return touching || engine::Input::touchCount() >= 2; }
}  // namespace

void MoveMap::OnMouseDown() {
    if (TwoFingers(twoFingersTouching) || !BigMapActive() || HelperFunctionsTQ::IsPointerOverUIObject()) return;
    touchStart = WorldUnderPointer();
}

void MoveMap::OnMouseDrag() {
    engine::Camera* view = bigMapView.get();
    if (!view || TwoFingers(twoFingersTouching) || !BigMapActive() || HelperFunctionsTQ::IsPointerOverUIObject()) return;
    engine::Transform& cam = view->transform();
    // If x 100 was grabbed and the pointer is now over 130, the camera moves by -30 and 100 is
    // under the pointer again. That is why `touchStart` needs no update during a drag.
    cam.SetPosition(cam.position() + (touchStart - WorldUnderPointer()));
    engine::Vector3 local = cam.localPosition();
    // The move is made in world space but the limits apply to the local position, so the clamp
    // must come after it.
    local.x = engine::Mathf::Clamp(local.x, horizontalRange.x, horizontalRange.y);
    local.z = engine::Mathf::Clamp(local.z, verticalRange.x, verticalRange.y);
    cam.SetLocalPosition(local);
}

void MoveMap::Pinch(engine::Vector2 a, engine::Vector2 aDelta, engine::Vector2 b, engine::Vector2 bDelta,
                    float deltaTime) {
    // Position minus delta is where each finger was before. Fingers now 100 apart that each moved
    // 10 outwards were 80 apart; at speed 10 and 0.02 seconds the size grows by 4.
    const float before = (a - aDelta - (b - bDelta)).magnitude();
    const float now = (a - b).magnitude();
    zoom((now - before) * pinchSpeed * deltaTime);
}

void MoveMap::zoom(float increment) {
    engine::Camera* view = bigMapView.get();
    if (!view) return;
    view->orthographicSize = engine::Mathf::Clamp(view->orthographicSize + increment, zoomOutMin, zoomOutMax);
    // The event carries the clamped size but the requested increment: from -210, a step of 40
    // reports -200 and 40.
    if (zoomingInOutEvent.HasSubscribers()) zoomingInOutEvent.Raise(view->orthographicSize, increment);
}
