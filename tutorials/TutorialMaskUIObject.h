#pragma once
// An element the tutorial may highlight (the HUD's `fireButtonMask` is one). Enabled, it asks the scene's mask
// for a cut-out over itself 0.3 s of real time later (so also while the game is paused); disabled with
// `disableMaskOnDisable` set, it takes the mask away. The HUD only shows and hides its object.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Button;
}

class TutorialMaskUIObject : public engine::MonoBehaviour {
public:
    static constexpr float kMaskDelay = 0.3f;

    bool disableMaskOnDisable = false;
    engine::Ref<engine::ui::Button> maskClickButton;
    std::string message = "Press this button to shoot";
    engine::Ref<engine::Transform> originalParent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine MaskLater();
};
