/*
 * Converts drag movement into one-frame axis deltas while the pad is held.
 */
#include "engine/input/TouchPad.h"

#include "engine/input/VirtualInput.h"

namespace engine {

void TouchPad::OnPointerDown(ui::PointerEventData&) { held_ = true; }

void TouchPad::OnDrag(ui::PointerEventData& data) {
    if (!held_) return;
    // Moving 20 pixels at sensitivity 0.1 adds 2, and several drags in one frame add up.
    VirtualInput::AddAxisDelta(horizontalAxisName, data.delta.x * xSensitivity);
    VirtualInput::AddAxisDelta(verticalAxisName, data.delta.y * ySensitivity);
}

void TouchPad::OnPointerUp(ui::PointerEventData&) { held_ = false; }

void TouchPad::OnDisable() { held_ = false; }

}  // namespace engine
