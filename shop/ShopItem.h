#pragma once
// The shop's records: categories, items with their upgrade bars, the saved pair of flags, and the entries that
// tie an equipped item to a customization category or a weapon slot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

enum class ShopItemMainCategory { MELEE = 0, PISTOL = 1, SMG = 2, SHOTGUN = 3, RIFLE = 4, MASK = 5, SKIN = 6,
                                  VEHICLES = 7, NONE = 8 };

// "MELEE" ... "NONE"; an out-of-range value gives "NONE".
std::string_view CategoryName(ShopItemMainCategory category);
// The category of a name as `CategoryName` writes it; none for anything else.
std::optional<ShopItemMainCategory> CategoryFromName(std::string_view name);
inline bool IsRangedCategory(ShopItemMainCategory c) {
    return c >= ShopItemMainCategory::PISTOL && c <= ShopItemMainCategory::RIFLE;
}
inline bool IsCustomizationCategory(ShopItemMainCategory c) {
    return c >= ShopItemMainCategory::MASK && c <= ShopItemMainCategory::VEHICLES;
}

struct ItemUpgrades {
    std::string upgradeName = "Damage";
    engine::ui::Sprite upgradeSprite;
    float upgradeValue = 0.2f;
};

class ShopItem {
public:
    std::string id;
    std::string itemName = "ItemName";
    std::string description = "THIS IS ITEM DESCRIPTION";
    bool isBoughtByDefault = false;
    bool isBought = false;
    bool isEquipped = false;
    engine::ui::Sprite itemSprite;
    std::vector<ItemUpgrades> upgradesList;
};

struct ShopItemsClass {
    ShopItemMainCategory itemCategory = ShopItemMainCategory::NONE;
    std::vector<ShopItem> items;
    int pricePerItemForThisCategory = 200;
};

namespace TQShop {
// The saved pair of one item, in the save file's order.
struct unlockedStatus {
    bool isBought = false;
    bool isEquipped = false;
    unlockedStatus() = default;
    unlockedStatus(bool bought, bool equipped) : isBought(bought), isEquipped(equipped) {}
};
}  // namespace TQShop

// The equipped item of one customization category (a copy: only its id and flags are read).
struct ShopEquippedMasksAndSkins {
    ShopItemMainCategory weaponCategory = ShopItemMainCategory::NONE;
    std::optional<ShopItem> shopItem;
};

// One equipped bought item of a weapon category; `weapon.id` is empty when the category holds nothing.
struct InventoryEquipedWeapon {
    ShopItemMainCategory weaponCategory = ShopItemMainCategory::NONE;
    ShopItem weapon;
};

namespace ShopIds {
// The digits of a weapon id read as one number: "RF0" 0, "X12" 12; none without digits or past six digits.
std::optional<int> PositionFromDigits(std::string_view id);
// The digit at `position` of an id (skins 2, bike skins 1); none when it is missing or not a digit.
std::optional<int> DigitAt(std::string_view id, std::size_t position);
}  // namespace ShopIds
