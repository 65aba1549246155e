/*
 * Each door-trigger notice is stored in `inTriggerArea` before the vehicle manager is looked up,
 * so the flag stays current even without a manager; a missing player manager counts as not flying.
 */
#include "city/FlyingButtonPressed.h"

#include "city/DriveVehicleScript.h"
#include "city/GetInOutVehicleManager.h"
#include "hero/PlayerManager.h"

void FlyingButtonPressed::OnEnable() {
    subscription_ =
        DriveVehicleScript::playerInVehicleTriggerAreaEvent.Subscribe(this, [this](bool in) { CacheInTriggerStatus(in); });
}

void FlyingButtonPressed::CacheInTriggerStatus(bool inTrigger) {
    inTriggerArea = inTrigger;
    GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get();
    if (!manager) return;
    const bool flying = PlayerManager::instance && PlayerManager::instance->isRobotFlying();
    manager->EnableGetInVehicleButton(inTrigger && !flying);
}
