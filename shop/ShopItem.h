#pragma once
// The shop's item record and its categories, as far as the hero reads them: the item's shop id ("RF0") and
// whether it was bought or is equipped.
#include <string>
#include <vector>

enum class ShopItemMainCategory { MELEE = 0, PISTOL = 1, SMG = 2, SHOTGUN = 3, RIFLE = 4, MASK = 5, SKIN = 6,
                                  VEHICLES = 7, NONE = 8 };

class ShopItem {
public:
    std::string id;
    bool isBought = false;
    bool isEquipped = false;
};

struct ShopItemsClass {
    ShopItemMainCategory itemCategory = ShopItemMainCategory::NONE;
    std::vector<ShopItem> items;
};

// One equipped bought item of a weapon category; `weapon.id` is empty when the category holds nothing.
struct InventoryEquipedWeapon {
    ShopItemMainCategory weaponCategory = ShopItemMainCategory::NONE;
    ShopItem weapon;
};
