/*
 * Turns pointer events on a control into presses and releases of a named virtual button,
 * remembering whether it is down so that disabling can let go.
 */
#include "engine/input/ButtonHandler.h"

#include "engine/input/VirtualInput.h"

namespace engine {

void ButtonHandler::SetDownState() {
    held_ = true;
    VirtualInput::SetButtonDown(buttonName);
}

void ButtonHandler::SetUpState() {
    held_ = false;
    VirtualInput::SetButtonUp(buttonName);
}

void ButtonHandler::SetAxisPositiveState(const std::string& axis) const { VirtualInput::SetAxis(axis, 1.0f); }
void ButtonHandler::SetAxisNegativeState(const std::string& axis) const { VirtualInput::SetAxis(axis, -1.0f); }
void ButtonHandler::SetAxisNeutralState(const std::string& axis) const { VirtualInput::SetAxis(axis, 0.0f); }

void ButtonHandler::OnPointerDown(ui::PointerEventData&) { SetDownState(); }
void ButtonHandler::OnPointerUp(ui::PointerEventData&) { SetUpState(); }

void ButtonHandler::OnDisable() {
    // SetUpState clears held_, so disabling after a normal pointer up sends no second release.
    if (held_) SetUpState();
}

}  // namespace engine
