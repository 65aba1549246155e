/*
 * Copies the ability's meter to a slider; the ability may be assigned or is looked up on the same
 * object.
 */
#include "hero/TornadoUIUpdater.h"

#include "engine/core/GameObject.h"
#include "hero/TornadoAbility.h"

namespace QRV {

void TornadoUIUpdater::Start() {
    if (!ability) ability = gameObject().GetComponent<TornadoAbility>();
    if (!ability) return;
    // Read once, so a later change of torandoTimer does not reach the slider's range.
    totalTornadoPower = ability->torandoTimer;
    currentTornadoPower = ability->tornadoLocalTimer;
    if (!slider) return;
    // The range goes first, so the value is set against the right maximum.
    slider->SetMaxValue(totalTornadoPower);
    slider->SetValueWithoutNotify(currentTornadoPower);
}

void TornadoUIUpdater::LateUpdate() {
    if (!ability) return;
    currentTornadoPower = ability->tornadoLocalTimer;
    if (slider) slider->SetValueWithoutNotify(currentTornadoPower);
}

}  // namespace QRV
