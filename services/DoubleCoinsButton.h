#pragma once
// On a button: a click turns it off for 1 s of game time and, when a rewarded video is ready, opens the gift
// system with the first gift; otherwise it asks the old facade to load one.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class DoubleCoinsButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Button> m_Btn;

    void Awake() override;
    void OnClick();
    void MakeBtnInteractable();
};
