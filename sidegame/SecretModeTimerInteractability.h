#pragma once
// A secret-mode timer display: hidden and its play buttons locked when disabled.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class SecretModeTimerInteractability : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::ui::Button>> playButtons;

    void DisableInteractability(bool disable) {
        if (canvasGroup) canvasGroup->SetAlpha(disable ? 0.0f : 1.0f);
        for (auto& b : playButtons)
            if (b) b->SetInteractable(!disable);
    }
};
