#pragma once
// One floating label: once set up it rises 50 px a second (scaled time, so it holds while paused), stays fully
// visible for the controller's `popupDisableTimer`, then fades at 3 alpha a second and destroys itself.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

class TextPopup : public engine::MonoBehaviour {
public:
    static constexpr float kRiseSpeed = 50.0f;
    static constexpr float kFadeSpeed = 3.0f;
    static constexpr float kDefaultHoldSeconds = 4.0f;

    bool setupDone = false;
    engine::Ref<engine::ui::Text> labelText;
    engine::Color textColor{1.0f, 0.0f, 0.0f, 1.0f};
    float disableTimer = kDefaultHoldSeconds;

    void Start() override;
    void Update() override;
    void SetUp(const std::string& val);
};
