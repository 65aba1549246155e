/*
 * Turns the catalogue's JSON text into one ShopItemsClass per category. Load fetches the text and
 * hands it to Parse, which starts from the list made by Empty and fills in what it can read. A bad
 * entry costs only itself: it is skipped or keeps its default, and parsing goes on. Only a missing
 * asset, unreadable JSON or a missing categories list leaves the whole shop empty.
 */
#include "shop/ShopCatalogue.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace {

using nlohmann::json;

void Warn(const std::string& text) { engine::Debug::LogWarning("[shop] catalogue: " + text); }

// A key that is absent and a value that is not a string are treated alike: both give the fallback.
std::string Str(const json& j, const char* key, std::string fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Limits the upgrade bar to 0 to 1: 1.7 gives 1, -3 gives 0, and a missing or non-numeric value
// gives 0.2, the default of ItemUpgrades.
float Fill(const json& j) {
    auto it = j.find("upgradeValue");
    if (it == j.end() || !it->is_number()) return 0.2f;
    const double v = it->get<double>();
    if (!(v >= 0.0)) return 0.0f;  // NaN too
    return v > 1.0 ? 1.0f : static_cast<float>(v);
}

}  // namespace

std::vector<ShopItemsClass> ShopCatalogue::Empty() {
    std::vector<ShopItemsClass> list(kCategoryCount);
    // The index equals the enum value, which lets Parse write straight to list[index]. NONE is 8,
    // one past the end, and so has no entry.
    for (int i = 0; i < kCategoryCount; ++i) list[i].itemCategory = static_cast<ShopItemMainCategory>(i);
    return list;
}

std::vector<ShopItemsClass> ShopCatalogue::Parse(std::string_view text) {
    std::vector<ShopItemsClass> list = Empty();
    // The false turns exceptions off, so broken text comes back as a discarded value that must be
    // checked before use.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("[shop] catalogue does not parse; the shop is empty");
        return list;
    }
    auto cats = doc.find("categories");
    if (cats == doc.end() || !cats->is_array()) {
        engine::Debug::LogError("[shop] catalogue has no \"categories\" list; the shop is empty");
        return list;
    }
    std::set<int> seenCategories;
    std::set<std::string> seenIds;
    for (const json& c : *cats) {
        if (!c.is_object()) {
            Warn("a category that is not an object is skipped");
            continue;
        }
        const std::string name = Str(c, "category", "");
        const auto category = CategoryFromName(name);
        const int index = category ? static_cast<int>(*category) : -1;
        // Catches more than unknown names: "NONE" is a valid name, but its value 8 would index
        // past the list.
        if (index < 0 || index >= kCategoryCount) {
            Warn("unknown category '" + name + "' skipped");
            continue;
        }
        // The category counts as seen from here on, even if its price or items turn out to be
        // unusable.
        if (!seenCategories.insert(index).second) {
            Warn("category '" + name + "' met twice; the later one is skipped");
            continue;
        }
        ShopItemsClass& out = list[index];
        if (auto p = c.find("price"); p != c.end()) {
            // The range is checked as long long before narrowing, since a price such as 5000000000
            // would not fit an int. A price written as 200.0 is no JSON integer and is refused
            // too.
            if (p->is_number_integer() && p->get<long long>() >= 0 && p->get<long long>() <= 1000000000)
                out.pricePerItemForThisCategory = static_cast<int>(p->get<long long>());
            else
                Warn("price of '" + name + "' is not a coin amount; 200 stands");
        }
        auto items = c.find("items");
        if (items == c.end() || !items->is_array()) continue;
        for (const json& i : *items) {
            if (!i.is_object()) {
                Warn("an item of '" + name + "' that is not an object is skipped");
                continue;
            }
            ShopItem item;
            item.id = Str(i, "id", "");
            if (item.id.empty()) {
                Warn("an item of '" + name + "' without an id is skipped");
                continue;
            }
            // The set spans all categories, so an id used under RIFLE cannot appear again under
            // SMG.
            if (!seenIds.insert(item.id).second) {
                Warn("item '" + item.id + "' met twice; the later one is skipped");
                continue;
            }
            // The fallback is the fresh item's own default, so an absent name or description keeps
            // the text set in ShopItem.
            item.itemName = Str(i, "itemName", item.itemName);
            item.description = Str(i, "description", item.description);
            if (auto d = i.find("isBoughtByDefault"); d != i.end() && d->is_boolean()) item.isBoughtByDefault = *d;
            item.itemSprite.name = Str(i, "sprite", "");
            if (auto ups = i.find("upgrades"); ups != i.end() && ups->is_array())
                for (const json& u : *ups) {
                    if (!u.is_object()) continue;
                    ItemUpgrades up;
                    up.upgradeName = Str(u, "upgradeName", up.upgradeName);
                    up.upgradeSprite.name = Str(u, "sprite", "");
                    up.upgradeValue = Fill(u);
                    item.upgradesList.push_back(std::move(up));
                }
            out.items.push_back(std::move(item));
        }
    }
    return list;
}

std::vector<ShopItemsClass> ShopCatalogue::Load(std::string_view assetName) {
    auto text = engine::Resources::LoadText(assetName);
    if (!text) {
        engine::Debug::LogError("[shop] catalogue '" + std::string(assetName) + "' is missing; the shop is empty");
        return Empty();
    }
    return Parse(*text);
}
