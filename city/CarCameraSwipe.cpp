/*
 * Turns the pivot by how far the pointer moved since the previous frame, then eases it back once
 * the pointer has been idle. Start must store the resting rotation before Update runs, since
 * Update returns to it.
 */
#include "city/CarCameraSwipe.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void CarCameraSwipe::Start() {
    if (!cameraPivot) cameraPivot = &transform();
    originalRotation = cameraPivot->rotation();
}

void CarCameraSwipe::Update() {
    engine::Transform* pivot = cameraPivot.get();
    if (!pivot) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    const bool touching = engine::Input::touchCount() > 0;
    const engine::Vector3 pointer =
        touching ? engine::Vector3(engine::Input::GetTouch(0).position.x, engine::Input::GetTouch(0).position.y, 0.0f)
                 : engine::Input::mousePosition();
    // A touch without a mouse press also begins a swipe; this frame only records the anchor.
    if (engine::Input::GetMouseButtonDown(0) || (touching && !isSwiping)) {
        startTouchPos = pointer;
        isSwiping = true;
    } else if (isSwiping && (engine::Input::GetMouseButton(0) || touching)) {
        // A move of 100 at speed 5 and a 0.02 s frame gives 10 degrees.
        const float degrees = (pointer.x - startTouchPos.x) * rotationSpeed * dt;
        pivot->SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) * pivot->rotation());
        // Moving the anchor keeps the same movement from counting twice.
        startTouchPos = pointer;
        lastInteractionTime = now;
    } else if (isSwiping) {
        isSwiping = false;
    }
    if (now - lastInteractionTime > resetDelay && !isSwiping)
        pivot->SetRotation(engine::Quaternion::Slerp(pivot->rotation(), originalRotation, dt * resetSpeed));
}
