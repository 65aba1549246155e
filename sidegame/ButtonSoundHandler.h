#pragma once
// Gives the button on its object the side game's click sound, when a side-game sound manager exists at start.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class ButtonSoundHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Button> button;

    void Start() override;
};
