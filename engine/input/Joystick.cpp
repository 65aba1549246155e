/*
 * Turns a drag on the handle into two virtual axis values. Pointer down and drag both go through
 * MoveTo, which measures from restPosition_, moves the handle and publishes the scaled offset.
 * OnEnable must run first, since it records the rest position the others rely on.
 */
#include "engine/input/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"

namespace engine {

float Joystick::PixelRange() const {
    // The range is in canvas units; the handle's world scale turns it into screen pixels.
    const float scale = transform().parent() ? transform().parent()->lossyScale().x : 1.0f;
    // A zero or negative parent scale counts as 1. With range 100 and scale 2 the result is 200
    // pixels.
    return movementRange * (scale > 0.0f ? scale : 1.0f);
}

void Joystick::Publish(const Vector2& v) {
    value_ = v;
    if (axesToUse != AxisOption::OnlyVertical) VirtualInput::SetAxis(horizontalAxisName, v.x);
    if (axesToUse != AxisOption::OnlyHorizontal) VirtualInput::SetAxis(verticalAxisName, v.y);
}

void Joystick::MoveTo(const Vector2& screenPoint) {
    const float range = PixelRange();
    if (range <= 0.0f) return;
    Vector2 offset = screenPoint - Vector2(restPosition_.x, restPosition_.y);
    if (axesToUse == AxisOption::OnlyHorizontal) offset.y = 0.0f;
    if (axesToUse == AxisOption::OnlyVertical) offset.x = 0.0f;
    offset = Vector2::ClampMagnitude(offset, range);
    // Always placed from the rest position, so errors cannot build up over a drag. At range 200,
    // an offset of (300, 0) clamps to (200, 0) and publishes (1, 0).
    transform().SetPosition(restPosition_ + Vector3(offset.x, offset.y, 0.0f));
    Publish(offset / range);
}

void Joystick::OnPointerDown(ui::PointerEventData& data) {
    held_ = true;
    MoveTo(data.position);
}

void Joystick::OnDrag(ui::PointerEventData& data) {
    if (held_) MoveTo(data.position);
}

void Joystick::OnPointerUp(ui::PointerEventData&) {
    held_ = false;
    transform().SetPosition(restPosition_);
    Publish(Vector2::zero);
}

void Joystick::OnEnable() {
    restPosition_ = transform().position();
    Publish(Vector2::zero);
}

void Joystick::OnDisable() {
    // Only a held handle is displaced.
    if (held_) transform().SetPosition(restPosition_);
    held_ = false;
    Publish(Vector2::zero);
}

}  // namespace engine
