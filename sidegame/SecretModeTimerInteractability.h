#pragma once
// A secret-mode timer display that the HUD manager shows or hides: alpha 0 and its play buttons locked when
// disabled, alpha 1 and playable otherwise. It takes the canvas group of its own object when it wakes (one set
// on the object before that is kept).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class SecretModeTimerInteractability : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
    std::vector<engine::Ref<engine::ui::Button>> playButtons;

    void Awake() override {
        if (!m_CanvasGroup) m_CanvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    }

    void DisableInteractability(bool disable) {
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(disable ? 0.0f : 1.0f);
        for (auto& b : playButtons)
            if (b) b->SetInteractable(!disable);
    }
};
