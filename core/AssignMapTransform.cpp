/*
 * On disable, searches the tagged player objects for one with vehicle components and points two
 * separate map systems at its transform.
 */
#include "core/AssignMapTransform.h"

#include "city/VehicleComponents.h"
#include "engine/core/GameObject.h"
#include "platform/minimap/MapCanvasController.h"
#include "quests/GameUI.h"

void AssignMapTransform::OnDisable() {
    engine::GameObject* vehicle = nullptr;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player"))
        if (go->GetComponent<VehicleComponents>()) vehicle = go;
    auto* minimap = platform::minimap::MapCanvasController::instance.get();
    // Each map is checked on its own, so a missing one does not stop the other.
    if (vehicle && minimap) minimap->playerTransform = &vehicle->transform();
    if (vehicle)
        if (GameUI* maps = GameUI::instance.get()) maps->SetPlayer(&vehicle->transform());
}
