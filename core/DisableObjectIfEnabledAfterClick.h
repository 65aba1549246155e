#pragma once
// In career mode a click of its button keeps `objectToDisable` switched off: checked 0.1 s after the first click
// and every 0.1 s after for as long as this lives. The open world never touches it.
// Choices left open:
// - The repeated check starts once; later clicks add nothing (each used to add another identical check).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class DisableObjectIfEnabledAfterClick : public engine::MonoBehaviour {
public:
    static constexpr float kPeriod = 0.1f;

    engine::Ref<engine::GameObject> objectToDisable;
    engine::Ref<engine::ui::Button> m_Button;

    void Awake() override;
    void DisableObjectIfEnabled();
};
