#pragma once
// A clickable control: onClick runs on a left click released over the button it was pressed on, when the
// button is active and interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Action<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // A click from code, with the same checks as a pointer click.
    void Press();
};

}  // namespace engine::ui
