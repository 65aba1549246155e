#pragma once
// Gives the toggle on its object the map-button click sound when it turns on; turning off is silent. The
// listener is one shared function without state.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
}

class PlayToggleSoundOnClick : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Toggle> m_Toggle;

    void Start() override;

    static void PlayClickSound(bool isOn);
};
