#pragma once
// The aeroplane's throttle slider: every change of its value is raised as `sliderValueChangedEvent`, which the
// flight model follows while it is enabled.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class PlaneVelocitySlider : public engine::MonoBehaviour {
public:
    static inline engine::Event<float> sliderValueChangedEvent;

    engine::Ref<engine::ui::Slider> m_Slider;

    void Start() override {
        m_Slider = GetComponent<engine::ui::Slider>();
        if (engine::ui::Slider* slider = m_Slider.get())
            slider->onValueChanged.AddListener([](float value) {
                if (sliderValueChangedEvent.HasSubscribers()) sliderValueChangedEvent.Raise(value);
            });
    }
};
