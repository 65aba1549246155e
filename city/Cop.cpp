/*
 * Links an officer to its car, then polls the distance to that car's target ten times a second and
 * announces the first reading at or past the cool-down distance.
 */
#include "city/Cop.h"
#include "engine/core/Transform.h"

#include "city/ZELMAR.h"

void Cop::SetCopCar(engine::GameObject& copCar) {
    car = &copCar;
    m_ZelmarCar = copCar.GetComponent<ZELMAR>();
    // Cancelling first keeps a repeated link from leaving two polls running.
    ENGINE_CANCEL_INVOKE(RangeCheck);
    ENGINE_INVOKE_REPEATING(RangeCheck, kRangeFirst, kRangePeriod);
}

void Cop::RangeCheck() {
    const ZELMAR* zelmar = m_ZelmarCar.get();
    if (!zelmar || coolDownEventCalled || !zelmar->policeAddons.Target) return;
    const float d =
        engine::Vector3::Distance(transform().position(), zelmar->policeAddons.Target->transform().position());
    if (d < coolDownDistance) return;
    if (playerOutOfRangeEvent.HasSubscribers()) playerOutOfRangeEvent.Raise();
    // Raised even with no subscriber, so a later one hears nothing.
    coolDownEventCalled = true;
}
