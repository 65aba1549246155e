/*
 * Copies the ability's meter into a slider, setting the range once at the start; a missing ability
 * or slider leaves it idle.
 */
#include "hero/FireTorchUIUpdater.h"

#include "engine/core/GameObject.h"
#include "hero/FireTorchAbility.h"

namespace QRV {

void FireTorchUIUpdater::Start() {
    if (!ability) ability = gameObject().GetComponent<FireTorchAbility>();
    if (!ability || !slider) return;
    slider->SetMaxValue(ability->fireTorchTimer);
    slider->SetValueWithoutNotify(ability->fireTorchLocalTimer);
}

void FireTorchUIUpdater::LateUpdate() {
    // Set without notifying, so the slider's listeners do not react to the meter's own movement.
    if (ability && slider) slider->SetValueWithoutNotify(ability->fireTorchLocalTimer);
}

}  // namespace QRV
