// Pickups on the street: a small trigger box the player walks into. The weapon and health offers pause for a
// rewarded video; the coins, money bags and refillers pay or heal on the spot; the coin-drop spawner leaves a
// coin where a gang member dies.
#include "content/core/PickupPrefabs.h"

#include "content/ContentRegistry.h"
#include "core/HealthRefiller.h"
#include "core/ItemType.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "core/PickupScript.h"
#include "core/PickupsSpawnerScript.h"
#include "core/TQ_PickupItem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::core {
namespace {

using namespace engine;

// The returned builder runs at each placement, after this function has returned, so it captures by
// value. For `tag` that copies only the pointer: the characters must outlive the registered
// prefab, as a static constant does.
Prefab Pickup(const char* name, const char* tag, ItemType type, Color color) {
    return {name, [tag, type, color](GameObject& root) {
                root.SetTag(tag);
                AddPrimitiveMesh(root, PrimitiveType::Cube);
                if (auto* renderer = root.GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
                // A trigger reports the overlap without blocking, so the player can walk into the
                // box instead of being stopped by it.
                root.AddComponent<BoxCollider>()->SetIsTrigger(true);
                auto* item = root.AddComponent<PickableItem>();
                item->itemType = type;
                // The helper makes no distinction by type, so the Health item carries the same 30
                // and 120 as the weapon.
                item->defaultBullets = 30;
                item->maxBullets = 120;
            }};
}

// The tags come from PickItemManager's constants, so a changed value there reaches these prefabs
// without an edit here.
const bool weapon = ContentRegistry::AddPrefab(
    Pickup("WeaponPickup", PickItemManager::kWeaponPickupTag, ItemType::UMP, Color(0.2f, 0.4f, 1, 1)));
const bool health = ContentRegistry::AddPrefab(
    Pickup("HealthPickup", PickItemManager::kHealthPickupTag, ItemType::Health, Color(0.2f, 1, 0.3f, 1)));

// A small trigger with a tinted shape; `size` is the shape's and the trigger's.
GameObject& Token(GameObject& root, PrimitiveType shape, Color color, Vector3 size) {
    AddPrimitiveMesh(root, shape);
    if (auto* renderer = root.GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
    // The scale sits on the root, which holds both mesh and collider, so one vector sizes the two
    // together. Anything parented under a token would be scaled as well.
    root.transform().SetLocalScale(size);
    root.AddComponent<BoxCollider>()->SetIsTrigger(true);
    return root;
}

// The name constants are string_views, which do not convert to std::string implicitly, hence the
// explicit copies here and below. The y scale of 0.08 against 0.7 flattens the cylinder into a
// disc.
const bool coin = ContentRegistry::AddPrefab({std::string(kCoinPickupPrefab), [](GameObject& root) {
                                                  Token(root, PrimitiveType::Cylinder, Color(1, 0.82f, 0.1f, 1),
                                                        Vector3(0.7f, 0.08f, 0.7f));
                                                  root.AddComponent<PickupScript>();
                                              }});
const bool money = ContentRegistry::AddPrefab({std::string(kMoneyBagPrefab), [](GameObject& root) {
                                                   Token(root, PrimitiveType::Sphere, Color(0.3f, 0.65f, 0.2f, 1),
                                                         Vector3(0.8f, 0.8f, 0.8f));
                                                   // The kind of pickup is a field, not a class of its
                                                   // own, so it has to be set here for the bag to count
                                                   // as MONEY.
                                                   root.AddComponent<TQ_PickupItem>()->m_pickupType = PickupType::MONEY;
                                               }});
const bool refiller = ContentRegistry::AddPrefab({std::string(kHealthRefillerPrefab), [](GameObject& root) {
                                                      Token(root, PrimitiveType::Cube, Color(1, 0.25f, 0.3f, 1),
                                                            Vector3(0.6f, 0.6f, 0.6f));
                                                      // No field is set, so the refiller works with the
                                                      // component's own defaults.
                                                      root.AddComponent<HealthRefiller>();
                                                  }});
const bool spawner = ContentRegistry::AddPrefab({std::string(kCoinDropSpawnerPrefab), [](GameObject& root) {
                                                     auto* drops = root.AddComponent<PickupsSpawnerScript>();
                                                     // The coin is looked up when a spawner is placed,
                                                     // not when this prefab is registered, so the order
                                                     // of the registrations does not matter. If the name
                                                     // is not found, `moneyPickup` keeps its default
                                                     // value.
                                                     if (std::optional<Prefab> p = PrefabRegistry::Find(
                                                             std::string(kCoinPickupPrefab)))
                                                         drops->moneyPickup = *p;
                                                 }});

}  // namespace
}  // namespace content::core
