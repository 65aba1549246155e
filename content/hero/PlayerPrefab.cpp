// "Player", until the hero lands: a capsule that walks with the axes, carrying the shooter kit's inventory (a
// locked gun and a locked bat), its health and item switcher, and the pickup collector.
#include "content/ContentRegistry.h"
#include "content/hero/StandInPlayer.h"
#include "core/ItemType.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "platform/shooterkit/ShooterKit.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::hero {
namespace {

using namespace engine;

void BuildPlayer(GameObject& root) {
    root.SetTag(TQConstants::PLAYER_TAG);
    AddPrimitiveMesh(root, PrimitiveType::Capsule);
    if (auto* renderer = root.GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.8f, 0.15f, 0.15f, 1.0f));
    root.AddComponent<CharacterController>();
    root.AddComponent<StandInPlayer>();
    auto* inventory = root.AddComponent<shooter_kit::Inventory>();
    root.AddComponent<shooter_kit::ItemSwitcher>();
    root.AddComponent<shooter_kit::Health>();
    GameObject* ump = GameObject::Create("UMP", &root.transform());
    ump->AddComponent<PickableItem>()->itemType = ItemType::UMP;
    ump->AddComponent<shooter_kit::Gun>()->switchId = 1;
    GameObject* bat = GameObject::Create("BaseBallBat", &root.transform());
    bat->AddComponent<PickableItem>()->itemType = ItemType::BaseBallBat;
    bat->AddComponent<shooter_kit::MeleeWeapon>()->switchId = 2;
    inventory->items = {ump, bat};
    root.AddComponent<PickItemManager>();
}

const bool registered = ContentRegistry::AddPrefab({"Player", BuildPlayer});

}  // namespace
}  // namespace content::hero
