#pragma once
// The shop's catalogue, read from designer JSON (assets/shop/catalogue.json):
//   {"categories": [{"category": "RIFLE", "price": 5000,
//                    "items": [{"id": "RF0", "itemName": "...", "description": "...", "isBoughtByDefault": false,
//                               "sprite": "rifle", "upgrades": [{"upgradeName": "Damage", "upgradeValue": 0.6}]}]}]}
// The result always has one entry per category MELEE .. VEHICLES at the index of its value, so the shop can
// index it by category. A category met twice, an unknown category, an item without an id or with an id seen
// before is logged and skipped; a document that does not parse gives empty categories.
#include <string_view>
#include <vector>

#include "shop/ShopItem.h"

class ShopCatalogue {
public:
    static constexpr int kCategoryCount = 8;
    static std::vector<ShopItemsClass> Parse(std::string_view json);
    // The asset by name; a missing asset is logged and gives an empty catalogue.
    static std::vector<ShopItemsClass> Load(std::string_view assetName);
    static std::vector<ShopItemsClass> Empty();
};
