/*
 * A click listener added on waking starts a repeating check, which switches the target off
 * whenever it is found active.
 */
#include "core/DisableObjectIfEnabledAfterClick.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void DisableObjectIfEnabledAfterClick::Awake() {
    m_Button = GetComponent<engine::ui::Button>();
    if (auto* button = m_Button.get())
        button->onClick.AddListener([this] {
            // The name must match the repeated method, or a running check would go unnoticed.
            if (!IsInvoking("DisableObjectIfEnabled")) ENGINE_INVOKE_REPEATING(DisableObjectIfEnabled, kPeriod, kPeriod);
        });
}

void DisableObjectIfEnabledAfterClick::DisableObjectIfEnabled() {
    engine::GameObject* target = objectToDisable.get();
    if (target && HelperFunctionsTQ::isCareerMode() && target->activeInHierarchy()) target->SetActive(false);
}
