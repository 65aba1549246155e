#pragma once
// Gives the button on its object the map-button click sound (played once on the sound manager's effects
// source). The listener is one shared function without state.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class PlayButtonSoundOnClick : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Button> m_Button;

    void Start() override;

    static void PlayClickSound();
};
