// Pickups on the street: a small trigger box the player walks into.
#include "content/ContentRegistry.h"
#include "core/ItemType.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::core {
namespace {

using namespace engine;

Prefab Pickup(const char* name, const char* tag, ItemType type, Color color) {
    return {name, [tag, type, color](GameObject& root) {
                root.SetTag(tag);
                AddPrimitiveMesh(root, PrimitiveType::Cube);
                if (auto* renderer = root.GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
                root.AddComponent<BoxCollider>()->SetIsTrigger(true);
                auto* item = root.AddComponent<PickableItem>();
                item->itemType = type;
                item->defaultBullets = 30;
                item->maxBullets = 120;
            }};
}

const bool weapon = ContentRegistry::AddPrefab(
    Pickup("WeaponPickup", PickItemManager::kWeaponPickupTag, ItemType::UMP, Color(0.2f, 0.4f, 1, 1)));
const bool health = ContentRegistry::AddPrefab(
    Pickup("HealthPickup", PickItemManager::kHealthPickupTag, ItemType::Health, Color(0.2f, 1, 0.3f, 1)));

}  // namespace
}  // namespace content::core
