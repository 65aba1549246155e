/*
 * Wires itself to the toggle on its own object at Awake; without one, nothing is hooked up.
 */
#include "tutorials/Tutorial_ToggleClicked.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

void Tutorial_ToggleClicked::Awake() {
    toggle = gameObject().GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([self = engine::Ref<Tutorial_ToggleClicked>(this)](bool) {
        if (!self) return;
        // Locked before the event runs, so its handlers already find the toggle non-interactable.
        if (self->toggle) self->toggle->SetInteractable(false);
        self->eventToInvoke.Invoke();
    });
}
