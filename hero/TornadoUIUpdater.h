#pragma once
// The tornado's HUD meter: its maximum is the meter's, and its value follows the meter after every frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace QRV {

class TornadoAbility;

class TornadoUIUpdater : public engine::MonoBehaviour {
public:
    engine::Ref<TornadoAbility> ability;
    float totalTornadoPower = 0.0f;
    float currentTornadoPower = 0.0f;
    engine::Ref<engine::ui::Slider> slider;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace QRV
