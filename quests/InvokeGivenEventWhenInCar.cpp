/*
 * Filters the shared vehicle event down to the car this component sits on, then passes it on as a
 * message and a callback.
 */
#include "quests/InvokeGivenEventWhenInCar.h"

#include "city/DriveVehicleScript.h"
#include "quests/QuestMessageBus.h"

void InvokeGivenEventWhenInCar::OnEnable() {
    driving_ = DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { PlayerInVehicle(inVehicle, vehicle); });
}

void InvokeGivenEventWhenInCar::OnDisable() { driving_.Reset(); }

void InvokeGivenEventWhenInCar::PlayerInVehicle(bool inVehicle, engine::Transform* vehicle) {
    if (vehicle != &transform()) return;
    if (!inVehicle) {
        eventInvoked = false;
        return;
    }
    // Sent before the `eventInvoked` test, so it repeats with every seated event while the
    // callbacks don't.
    QuestMessageBus::Send(messageToSend, this);
    if (eventInvoked) return;
    eventInvoked = true;
    eventToInvoke.Invoke();
}
