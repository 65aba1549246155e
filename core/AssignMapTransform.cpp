#include "core/AssignMapTransform.h"

#include "core/ComponentLinks.h"
#include "engine/core/GameObject.h"

void AssignMapTransform::OnDisable() {
    engine::GameObject* vehicle = nullptr;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player"))
        if (component_links::IsVehicle(*go)) vehicle = go;
    if (vehicle) component_links::SetMinimapPlayer(&vehicle->transform());
}
