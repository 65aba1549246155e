/*
 * Holds an on/off value, fades its checkmark to match and keeps its group informed. Set is the
 * common path for clicks and code, while enabling and disabling join and leave the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before joining the new one. An inactive toggle just remembers the group
    // and registers in OnEnable.
    if (group_) group_->UnregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Stored before the group is told: the other toggles then find this one on and may switch off.
    // In a switch from A to B, A's callback runs before B's.
    isOn_ = value;
    ShowGraphic();
    if (grouped && isOn_) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (group_) {
        group_->RegisterToggle(*this);
        // Turns the others off silently, since enabling is not a user's change.
        if (isOn_ && group_->isActiveAndEnabled()) group_->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(*this);
}

}  // namespace engine::ui
