/*
 * Builds a complete shop in code, so that a test can drive it without loading a scene. MakeShop
 * assembles an inactive tree, fills the shop's data, materials, preview, screen and inventory by
 * hand, and wakes it as the last step. The returned Rig holds plain pointers into that tree.
 * Select and Buy go through the shop's own click methods, while Item reaches straight into the
 * shop's data to set or read flags. The coin helpers work on the stored balance, which a test must
 * fill before it buys.
 */
#pragma once
// A shop object as the scenes build it, small enough to read: a catalogue with two items in most categories,
// the screen's buttons and texts, the category toggles with their item toggles, the in-game inventory with a
// slot per weapon category and the fists, and the preview's mask and skin updater on shared materials.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/FacePropObject.h"
#include "shop/InGameInventory.h"
#include "shop/MaskAndSkinUpdater.h"
#include "shop/MaterialSetting.h"
#include "shop/ShopCatalogue.h"
#include "shop/TaviroShop.h"
#include "shop/ToggleItem.h"
#include "shop/WeaponSlot.h"

namespace shoptest {

// Order matters: tests address items by category and position, and save records follow the same
// sequence. PS0 is the only item bought by default, SMG has no items, and only SG0, RF0 and RF1
// carry an itemName.
inline constexpr const char* kCatalogue = R"({"categories": [
  {"category": "MELEE", "price": 1000, "items": [{"id": "BT0"}]},
  {"category": "PISTOL", "price": 1500, "items": [{"id": "PS0", "isBoughtByDefault": true}, {"id": "PS1"}]},
  {"category": "SMG", "items": []},
  {"category": "SHOTGUN", "price": 2000, "items": [{"id": "SG0", "itemName": "Shotgun"}]},
  {"category": "RIFLE", "price": 5000, "items": [
    {"id": "RF0", "itemName": "Rifle", "upgrades": [{"upgradeName": "Damage", "upgradeValue": 0.5},
                                                   {"upgradeName": "Range", "upgradeValue": 0.9}]},
    {"id": "RF1", "itemName": "Long rifle"}]},
  {"category": "MASK", "price": 1000, "items": [{"id": "MSK0"}, {"id": "MSK1"}]},
  {"category": "SKIN", "price": 3000, "items": [{"id": "SK0"}, {"id": "SK1"}]},
  {"category": "VEHICLES", "price": 2000, "items": [{"id": "B0"}, {"id": "B1"}]}
]})";

inline engine::ui::Text* Text(const std::string& name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::ui::Text>();
}
inline engine::ui::Button* Button(const std::string& name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::ui::Button>();
}

// Face props of one hero, hidden, one per mask id.
inline std::vector<engine::Ref<FacePropObject>> Props(engine::Transform& head) {
    std::vector<engine::Ref<FacePropObject>> props;
    // These ids must match the MASK items of kCatalogue, since a prop is tied to its item by
    // shopID.
    for (const char* id : {"MSK0", "MSK1"}) {
        engine::GameObject* go = engine::GameObject::Create(id, &head);
        auto* p = go->AddComponent<FacePropObject>();
        p->shopID = id;
        go->SetActive(false);
        props.emplace_back(p);
    }
    return props;
}

// The raw pointers own nothing; only the two materials are shared with the rig. After a world
// restart the tests replace the whole Rig instead of reusing its pointers.
struct Rig {
    engine::GameObject* root = nullptr;
    TaviroShop* shop = nullptr;
    InGameInventory* inventory = nullptr;
    MaskAndSkinUpdater* updater = nullptr;
    MaterialSetting* materials = nullptr;
    std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> bike = std::make_shared<engine::Material>();
    engine::GameObject* screen = nullptr;
    engine::GameObject* inventoryPanel = nullptr;
    // The position equals the category value only up to 4. The fists' slot is at index 5, although
    // its category value is 8.
    std::vector<WeaponSlot*> slots;  // by category MELEE .. RIFLE, then NONE

    // The enum value is the index into shopItems and nothing is range checked, so NONE (8) is not
    // allowed here. The reference goes stale if shopItems is assigned anew.
    ShopItem& Item(ShopItemMainCategory c, int i) { return shop->shopItems[static_cast<std::size_t>(c)].items[i]; }
    // Select a category and an item as the player does on the screen.
    void Select(ShopItemMainCategory c, int i) {
        // The item click passes only a position, so the category has to be chosen before it.
        shop->MainToggleClicked(c, true);
        shop->SubCategoryToggleClicked(i, true);
    }
    // This is a request and not a forced purchase: with too few coins the item stays unbought.
    void Buy(ShopItemMainCategory c, int i) {
        Select(c, i);
        shop->ShopButtonClicked(ShopButtonType::BUY);
    }
};

// Builds the shop object and wakes it.
inline Rig MakeShop(const char* catalogue = kCatalogue) {
    using namespace engine;
    Rig r;
    r.root = GameObject::Create("Shop");
    r.root->SetActive(false);  // wakes once filled, as a prefab does
    Transform& t = r.root->transform();
    r.shop = r.root->AddComponent<TaviroShop>();
    r.inventory = r.root->AddComponent<InGameInventory>();
    r.materials = r.root->AddComponent<MaterialSetting>();
    r.shop->shopItems = ShopCatalogue::Parse(catalogue);
    // One entry per customization category, each starting without an item. The weapon categories
    // have their own list in the inventory, filled further down.
    r.shop->equippedMasksAndSkinsList = {{ShopItemMainCategory::MASK, {}}, {ShopItemMainCategory::SKIN, {}},
                                         {ShopItemMainCategory::VEHICLES, {}}};

    // The body and bike materials are the same objects the rig holds, so a test can see changes
    // made through the shop. The mask material is not kept in the rig.
    r.materials->bodyMatToChange = r.body;
    r.materials->maskMatToChange = std::make_shared<Material>();
    r.materials->bikeMatToChange = r.bike;
    r.materials->defaulSkinData = {"skin_default", "mask_default"};
    // Two skins, two bike materials and two bike colours match the two items that kCatalogue has
    // in SKIN and in VEHICLES, so positions 0 and 1 are both in range.
    r.materials->matData = {{"skin_0", "mask_0"}, {"skin_1", "mask_1"}};
    r.materials->bikeMatData = {{"bike_0", ""}, {"bike_1", ""}};
    r.materials->bikes = {Color(1, 1, 1, 1), Color(1, 0, 0, 1)};

    GameObject* preview = GameObject::Create("PreviewHero", &t);
    r.updater = preview->AddComponent<MaskAndSkinUpdater>();
    r.updater->isShopUpdater = true;
    r.updater->materialUpdater = r.materials;
    r.updater->faceProps = Props(preview->transform());

    ShopUI& ui = r.shop->shopUI;
    r.screen = GameObject::Create("Screen", &t);
    Transform& s = r.screen->transform();
    ui.shopUIParent = r.screen;
    ui.maskAndMatUpdater = r.updater;
    ui.inGameInventory = r.inventory;
    ui.coinsText = Text("Price", s);
    ui.mainCategoryText = Text("Category", s);
    ui.itemNameText = Text("Name", s);
    ui.itemDescription = Text("Description", s);
    ui.itemPurchasedText = Text("Purchased", s);
    ui.buyButton = Button("Buy", s);
    ui.equipButton = Button("Equip", s);
    ui.unquipButton = Button("Unequip", s);
    ui.continueButton = Button("Continue", s);
    ui.backButton = Button("Back", s);
    // Every category gets a toggle, even an empty one, so that the position in mainToggleItemsList
    // equals the category value. SMG gets a main toggle with no item toggles under it.
    for (int c = 0; c < ShopCatalogue::kCategoryCount; ++c) {
        GameObject* go = GameObject::Create("Category" + std::to_string(c), &s);
        go->AddComponent<ui::Toggle>();
        auto* main = go->AddComponent<MainToggleItem>();
        main->category = static_cast<ShopItemMainCategory>(c);
        // Item toggles follow the parsed list one to one. For PISTOL that gives Item0 for PS0 and
        // Item1 for PS1.
        for (std::size_t i = 0; i < r.shop->shopItems[c].items.size(); ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), &go->transform());
            auto* toggle = item->AddComponent<ui::Toggle>();
            auto* marks = item->AddComponent<ToggleItem>();
            marks->isBoughtImage = GameObject::Create("Bought", &item->transform())->AddComponent<ui::Image>();
            marks->selectedImage = GameObject::Create("Selected", &item->transform())->AddComponent<ui::Image>();
            main->subCategoryTogglesList.emplace_back(toggle);
        }
        ui.mainToggleItemsList.emplace_back(main);
    }

    // The inventory's panel inside the screen root: a slot per weapon category and the fists.
    r.inventoryPanel = GameObject::Create("Inventory", &s);
    // The shop and the inventory must be given the same panel object, as both refer to it.
    ui.inventoryPanel = r.inventoryPanel;
    InventoryUI& inv = r.inventory->m_InventoryUI;
    inv.inventoryUIObject = r.inventoryPanel;
    inv.handSprite.name = "hand";
    // Values 5 to 7 are masks, skins and vehicles, which have no slot; 8 stands for the fists, the
    // only slot that starts interactable.
    for (int c : {0, 1, 2, 3, 4, 8}) {
        GameObject* go = GameObject::Create("Slot" + std::to_string(c), &r.inventoryPanel->transform());
        go->AddComponent<ui::Toggle>()->SetInteractable(c == 8);
        auto* slot = go->AddComponent<WeaponSlot>();
        slot->slotCategory = static_cast<ShopItemMainCategory>(c);
        slot->weaponImage = GameObject::Create("Image", &go->transform())->AddComponent<ui::Image>();
        inv.weaponSlotsList.emplace_back(slot);
        r.slots.push_back(slot);
        // The fists get a slot but no entry in the equipped list. The five weapon entries start
        // without a weapon.
        if (c < 5) r.inventory->InventoryEquipedWeaponsList.push_back({static_cast<ShopItemMainCategory>(c), {}});
    }
    // The inventory has its own category toggles, for the weapon categories only. They start
    // hidden, and their items carry no bought or selected marks.
    for (int c = 0; c < 5; ++c) {
        GameObject* go = GameObject::Create("InvCategory" + std::to_string(c), &r.inventoryPanel->transform());
        go->AddComponent<ui::Toggle>();
        auto* main = go->AddComponent<MainToggleItem>();
        main->category = static_cast<ShopItemMainCategory>(c);
        for (std::size_t i = 0; i < r.shop->shopItems[c].items.size(); ++i)
            main->subCategoryTogglesList.emplace_back(
                GameObject::Create("Item" + std::to_string(i), &go->transform())->AddComponent<ui::Toggle>());
        go->SetActive(false);
        inv.mainToggleItemsList.emplace_back(main);
    }
    // The screen goes off before the root goes on; in the other order its children would become
    // active together with the shop.
    r.screen->SetActive(false);
    // Components wake here, so every reference they need must already be set above.
    r.root->SetActive(true);
    return r;
}

// A missing key reads as no coins. The side game keeps its balance under another key.
inline int Coins() { return engine::PlayerPrefs::GetInt("CurrentCoins", 0); }
inline void SetCoins(int c) { engine::PlayerPrefs::SetInt("CurrentCoins", c); }

}  // namespace shoptest
