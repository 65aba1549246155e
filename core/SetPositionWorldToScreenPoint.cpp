/*
 * Projects a world object's position through a camera and writes the resulting x and y to a UI
 * rectangle, which is looked up on first need.
 */
#include "core/SetPositionWorldToScreenPoint.h"

#include "engine/math/Quaternion.h"

void SetPositionWorldToScreenPoint::TakeOwnRect() {
    // The cast gives null when the object's transform is not a UI rectangle.
    if (!m_rect) m_rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void SetPositionWorldToScreenPoint::Awake() {
    TakeOwnRect();
    AdjustPosition();
}

void SetPositionWorldToScreenPoint::AdjustPosition() {
    // Repeated here so that a call made before Awake still finds the rectangle.
    TakeOwnRect();
    if (!m_rect || !cam || !refObject) return;
    const engine::Vector3 screen = cam->WorldToScreenPoint(refObject->transform().position());
    m_rect->SetPosition(engine::Vector3(screen.x, screen.y, m_rect->position().z));
    m_rect->SetRotation(engine::Quaternion::identity);
}
