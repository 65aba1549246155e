#pragma once
// The shop's objects: the persistent shop screen with its in-game inventory ("TaviroShop"), the menu's and the
// city's hooks, and the wiring that gives the HUD's shop and inventory buttons and the playing hero their parts.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::shop {

inline constexpr std::string_view kShopPrefab = "TaviroShop";
inline constexpr std::string_view kMenuHookPrefab = "ShopMenuHook";
inline constexpr std::string_view kGameplayHookPrefab = "ShopGameplayHook";
inline constexpr std::string_view kInventoryImagePrefab = "InventoryImage";

// The HUD's "Shop" and "Store" buttons open the shop, "Inventory" the weapon inventory.
void WireHudShopButtons(engine::GameObject& gameplayCanvas);
// The menu's shop button opens the shop (beside its own panel switch).
void WireMenuShopButton(engine::GameObject& menuCanvas);
// Face props on the playing hero's head and the gameplay mask and skin updater, known to the player manager.
void EquipHeroForShop(engine::GameObject& hero, engine::GameObject& playerManager);

}  // namespace content::shop
