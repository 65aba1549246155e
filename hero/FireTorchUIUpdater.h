#pragma once
// The fire shield's HUD meter: its maximum is the meter's, and its value follows the meter after every frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace QRV {

class FireTorchAbility;

class FireTorchUIUpdater : public engine::MonoBehaviour {
public:
    engine::Ref<FireTorchAbility> ability;
    engine::Ref<engine::ui::Slider> slider;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace QRV
