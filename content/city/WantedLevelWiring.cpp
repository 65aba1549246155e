/*
 * Passes game events on to the wanted-level manager. Enabling subscribes four handlers that
 * capture this object, and disabling replaces the subscriptions with empty ones, so that no
 * handler outlives the enabled state.
 */
#include "content/city/WantedLevelWiring.h"

#include "city/AICarScript.h"
#include "city/Cop.h"
#include "city/DriveVehicleScript.h"
#include "city/WantedLevelManager.h"
#include "core/LocalGameManager.h"

namespace content::city {

void WantedLevelWiring::OnEnable() {
    // A manager assigned beforehand is kept; only an empty reference falls back to the component
    // on the same object.
    if (!manager) manager = GetComponent<WantedLevelManager>();
    violence_ = LocalGameManager::playerCausedVoilenceEvent.Subscribe([this](VictimType victim) {
        if (!manager) return;
        manager->ManageWantedLevel(victim);
        // A police kill takes both calls, the general one first.
        if (victim == VictimType::COP) manager->OnPoliceKilled();
    });
    carOutOfRange_ = AICarScript::playerOutOfRangeEvent.Subscribe([this] {
        if (manager) manager->CoolDown();
    });
    copOutOfRange_ = Cop::playerOutOfRangeEvent.Subscribe([this] {
        if (manager) manager->CoolDown();
    });
    inVehicle_ = DriveVehicleScript::playerInVehicleEvent.Subscribe([this](bool inVehicle, engine::Transform* vehicle) {
        if (manager) manager->RemoveFromSpawnedCarsIfPlayerInCopCar(inVehicle, vehicle);
    });
}

void WantedLevelWiring::OnDisable() {
    violence_ = {};
    carOutOfRange_ = {};
    copOutOfRange_ = {};
    inVehicle_ = {};
}

}  // namespace content::city
