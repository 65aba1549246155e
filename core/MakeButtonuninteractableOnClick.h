#pragma once
// Double-tap guard: each click locks the button on this object for 2 s of real time. Hiding the object stops
// the wait, so the button is released again whenever its panel is shown (it never stays locked).
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class MakeButtonuninteractableOnClick : public engine::MonoBehaviour {
public:
    static constexpr float kLockSeconds = 2.0f;

    engine::Ref<engine::ui::Button> m_button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Unlock();
    void OnClicked();
};
