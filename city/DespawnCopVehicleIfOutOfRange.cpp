/*
 * Measures the distance to the current player on a repeating call tied to the component being
 * enabled, and destroys the car once it is too far.
 */
#include "city/DespawnCopVehicleIfOutOfRange.h"
#include "engine/core/Transform.h"

#include "engine/core/ObjectApi.h"
#include "hero/PlayerManager.h"

void DespawnCopVehicleIfOutOfRange::OnEnable() { ENGINE_INVOKE_REPEATING(Check, kCheckPeriod, kCheckPeriod); }

void DespawnCopVehicleIfOutOfRange::OnDisable() { ENGINE_CANCEL_INVOKE(Check); }

void DespawnCopVehicleIfOutOfRange::Check() {
    const PlayerManager* players = PlayerManager::instance.get();
    // With no manager or current player nothing is measured and the car stays.
    const engine::Transform* player = players ? players->currentPlayer.get() : nullptr;
    if (player && engine::Vector3::Distance(transform().position(), player->position()) > despawnDistance)
        engine::Destroy(&gameObject());
}
