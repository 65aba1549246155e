#pragma once
// The second first-person rig's input: the drag of each unpaused frame, the fire button and the zoom slider,
// passed on as events. Nothing is read while the time scale is 0.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class Slider;
}

namespace Sarvik::Hero {

using MouseInputDelegate = engine::Action<engine::Vector2>;
using ZoomSliderSlider = engine::Action<float>;
using FireInput = engine::Action<>;

class FPSEngineInputManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Slider> aimSlider;
    bool useInput = true, useScope = false;
    engine::Vector2 mouseInputs;
    float x = 0.0f, y = 0.0f;
    bool fireInput = false;
    MouseInputDelegate mouseInputEvent;
    ZoomSliderSlider zoomSliderEvent;
    FireInput fireInputEvent;  // nothing raises it: the rig looks and zooms, it does not fire

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::uint64_t sliderListener_ = 0;
    engine::Ref<engine::ui::Slider> listenedSlider_;
};

}  // namespace Sarvik::Hero
