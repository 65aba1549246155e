/*
 * Tracks whether a pointer is pressing or hovering over a control and tints its target graphic to
 * match. The state is not stored: each event handler changes a flag and calls ApplyState, which
 * works the state out again from the flags and the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && EffectiveGroupState(gameObject()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a disabled control shows as disabled even while
    // held, and a pressed one does not show its highlight.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    targetGraphic->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // Recorded even while the control is not interactable, so one that becomes interactable during
    // the hold shows as pressed.
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Forgets the pointer, so the control does not come back pressed or highlighted if the up or
    // exit event falls while it is disabled.
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyState();
}

// Canvas groups can change interactability at any time; the tint follows each frame.
void Selectable::Update() { ApplyState(); }

}  // namespace engine::ui
