/*
 * Keeps the catalogue's bought and equipped flags in memory and turns clicks on the shop screen
 * into selections, purchases and previews. Waking loads the flags before the equipped list, masks
 * and skins are set up from them; Start then wires the toggles and buttons. A main toggle sets
 * selectedCategory, an item toggle sets selectedItem and toggleIndex within it, and buying,
 * equipping and unequipping work on that shared selection. Selecting, buying and equipping end in
 * UpdateShopBasedOnSelectedItem, which raises the preview events and refreshes the buttons. The
 * flags go back to disk on pause and on quit.
 */
#include "shop/TaviroShop.h"

#include <algorithm>
#include <filesystem>

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/HudPanelHandler.h"
#include "core/MainMenuUIHandler.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "hero/CharacterInventory.h"
#include "hero/PlayerManager.h"
#include "platform/serializer/ObjectSerializer.h"
#include "shop/MaskAndSkinUpdater.h"
#include "shop/OpenShopButton.h"
#include "shop/ToggleItem.h"

namespace TQShop {

namespace {

using Cat = ShopItemMainCategory;
namespace ser = platform::serializer;

// Anything past this many records cannot be a catalogue of ours.
constexpr std::uint32_t kMaxRecords = 4096;

// Visits category by category, then item by item. LoadData and SaveData both rely on this order to
// match records to items: with 3 items in the first category, record 3 belongs to the second
// category's first item. Reordering the catalogue therefore changes which item a saved record
// lands on.
template <class Fn>
void ForEachItem(std::vector<ShopItemsClass>& list, Fn&& fn) {
    for (ShopItemsClass& c : list)
        for (ShopItem& item : c.items) fn(c, item);
}

bool InGameplay() { return HelperFunctionsTQ::IsGamplaySceneLoaded(); }

}  // namespace

// ---- Wake, save file -------------------------------------------------------------------------------------

std::vector<engine::GameObject*> TaviroShop::OutsideRoots() const {
    // Collects the topmost ancestors of the screen's related objects that lie outside the shop's
    // own hierarchy. Awake keeps or destroys these whole trees together with the shop.
    std::vector<engine::GameObject*> out;
    const engine::Transform* own = &gameObject().transform();
    while (own->parent()) own = own->parent();
    for (const auto& object : shopUI.othershopRelatedObjects) {
        if (!object) continue;
        engine::Transform* root = &object->transform();
        while (root->parent()) root = root->parent();
        // Objects under the shop's own root are left out, so they are not handled here as separate
        // trees.
        if (root == own) continue;
        // Several related objects can share one root, which must be listed once so that it is not
        // destroyed or kept twice.
        if (std::find(out.begin(), out.end(), &root->gameObject()) == out.end()) out.push_back(&root->gameObject());
    }
    return out;
}

void TaviroShop::Awake() {
    // A duplicate returns before live_ is set. Start, OnEnable and both save hooks test that flag,
    // so a duplicate cannot write its scene's flags over the save file while it is going away.
    if (Instance && Instance.get() != this) {
        for (engine::GameObject* root : OutsideRoots()) engine::Destroy(root);
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    live_ = true;
    engine::DontDestroyOnLoad(&gameObject());
    for (engine::GameObject* root : OutsideRoots()) engine::DontDestroyOnLoad(root);
    // An inventory assigned directly wins; the screen's own one is the fallback.
    if (!shopInventory) shopInventory = shopUI.inGameInventory;
    // Must come before the equipped list is filled, because that step reads the isEquipped flags
    // set here. The updater in turn needs the filled list.
    LoadData();
    if (shopUI.inGameInventory) shopUI.inGameInventory->InitInv();
    SetEquippedMaskSkinsAndVechicles();
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->InitMasksAndSkins(equippedMasksAndSkinsList);
}

// Init_Shop adds listeners without removing earlier ones, so it has to run once per shop; a second
// run would make each click act twice.
void TaviroShop::Start() {
    if (live_) Init_Shop();
}

// Relies on Awake having already decided live_. The subscriptions are kept in members so that
// OnDisable can end them; the handlers capture this and must not outlive it.
void TaviroShop::OnEnable() {
    if (!live_) return;
    openShop_ = OpenShopButton::buttonClickedEvent.Subscribe([this] { OpenShop(); });
    guided_ = EventBasedShopButton::btnClickedEvent.Subscribe(
        [this](ShopEventBtnType type, float delay) { EventBasedBtnClicked(type, delay); });
}

void TaviroShop::OnDisable() {
    openShop_.Reset();
    guided_.Reset();
}

// Saves when the application goes into the background, not when it comes back.
void TaviroShop::OnApplicationPause(bool paused) {
    if (live_ && paused) SaveData();
}

// Buying and equipping change flags in memory only; this hook and the pause hook are where the
// class writes them out.
void TaviroShop::OnApplicationQuit() {
    if (live_) SaveData();
}

std::string TaviroShop::SavePath() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), kSaveFileName);
}

// Applies the saved flags first, then the default items, and only then lets the updaters load, so
// that they start after the catalogue has settled.
void TaviroShop::LoadData() {
    const std::string path = SavePath();
    if (engine::File::Exists(path)) {
        auto bytes = engine::File::ReadAllBytes(path);
        std::vector<unlockedStatus> records;
        // Starts as a failure, so a file whose bytes cannot be read takes the same path as one
        // that does not parse.
        ser::ReadResult result{false, "the file cannot be read"};
        if (bytes)
            result = ser::ReadList(*bytes, kRecordType, records,
                                   [](ser::RecordReader& r, unlockedStatus& s) {
                                       r.Bool("isBought", s.isBought);
                                       r.Bool("isEquipped", s.isEquipped);
                                   },
                                   ser::Limits{kMaxRecords});
        if (result.ok) {
            std::size_t index = 0;
            ForEachItem(shopItems, [&](ShopItemsClass&, ShopItem& item) {
                // Surplus records are ignored and surplus items keep their flags: with 10 records
                // and 12 items, items 10 and 11 stay as the scene set them.
                if (index < records.size()) {
                    item.isBought = records[index].isBought;
                    item.isEquipped = records[index].isEquipped;
                }
                ++index;
            });
        } else {
            std::error_code failure;
            // The error_code overload reports a failed rename through failure instead of throwing,
            // so loading goes on and the log can tell which case happened.
            std::filesystem::rename(path, path + ".bad", failure);
            engine::Debug::LogError("[shop] save file " + path + " is not usable (" + result.error + "); " +
                                    (failure ? std::string("it could not be set aside")
                                             : "set aside as " + path + ".bad") +
                                    "; the catalogue's flags stand");
        }
    }
    // Every load, so a default item is equipped again after each start.
    ForEachItem(shopItems, [](ShopItemsClass&, ShopItem& item) {
        // Also runs when there was no file or it was rejected, so default items are owned on a
        // first start.
        if (item.isBoughtByDefault) item.isBought = item.isEquipped = true;
    });
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->LoadData();
    // In gameplay the hero can carry an updater of his own. The pointer comparison keeps the
    // shop's updater from being loaded a second time when both are the same object.
    if (InGameplay())
        if (PlayerManager* pm = PlayerManager::instance.get())
            if (pm->maskAndMatUpdater && pm->maskAndMatUpdater.get() != shopUI.maskAndMatUpdater.get())
                pm->maskAndMatUpdater->LoadDataForGP();
}

// Writes one record per item in ForEachItem's order. The field names and kRecordType must stay the
// same as those LoadData reads.
void TaviroShop::SaveData() {
    std::vector<unlockedStatus> records;
    ForEachItem(shopItems, [&](ShopItemsClass&, ShopItem& item) { records.emplace_back(item.isBought, item.isEquipped); });
    const auto bytes = ser::WriteList(kRecordType, records, [](ser::RecordWriter& w, const unlockedStatus& s) {
        w.Bool("isBought", s.isBought);
        w.Bool("isEquipped", s.isEquipped);
    });
    if (!engine::File::WriteAllBytesAtomic(SavePath(), bytes))
        engine::Debug::LogError("[shop] the save file " + SavePath() + " could not be written; the old one stays");
}

// Fills the entries from the loaded flags. If several items of one category are equipped, the last
// one in catalogue order wins, since each match overwrites the entry.
void TaviroShop::SetEquippedMaskSkinsAndVechicles() {
    for (ShopItemsClass& c : shopItems)
        for (ShopItem& item : c.items)
            if (item.isEquipped)
                for (auto& e : equippedMasksAndSkinsList)
                    if (e.weaponCategory == c.itemCategory) e.shopItem = item;
}

// ---- Queries ------------------------------------------------------------------------------------------------

ShopItemsClass* TaviroShop::CategoryAt(Cat category) {
    const auto i = static_cast<std::size_t>(category);
    return i < shopItems.size() ? &shopItems[i] : nullptr;
}

// Looks up by position, unlike GetShopItemsByCategory, which compares itemCategory. A negative
// enum value turns into a huge index in the cast, so the single size check covers it and gives
// null.
const ShopItemsClass* TaviroShop::CategoryAt(Cat category) const {
    const auto i = static_cast<std::size_t>(category);
    return i < shopItems.size() ? &shopItems[i] : nullptr;
}

// The result points into shopItems, so it stays valid only while the catalogue is not resized.
// Null means that no entry has this category.
std::vector<ShopItem>* TaviroShop::GetShopItemsByCategory(Cat category) {
    for (ShopItemsClass& c : shopItems)
        if (c.itemCategory == category) return &c.items;
    return nullptr;
}

// Keys are the indexes of the bought items and the values are all 0: with items 0 and 2 bought,
// the map is {0:0, 2:0}. An unknown category gives nullopt, while a known one with nothing bought
// gives an empty map.
std::optional<std::map<int, int>> TaviroShop::GetBoughtShopItemsIndexesByCategory(Cat category) {
    std::vector<ShopItem>* items = GetShopItemsByCategory(category);
    if (!items) return std::nullopt;
    std::map<int, int> bought;
    for (std::size_t i = 0; i < items->size(); ++i)
        if ((*items)[i].isBought) bought.emplace(static_cast<int>(i), 0);
    return bought;
}

// Returns the first equipped item. Weapon categories can hold several, because EQUIP clears the
// other flags only for customization categories.
ShopItem* TaviroShop::GetEquipedItembyCategory(Cat category) {
    if (std::vector<ShopItem>* items = GetShopItemsByCategory(category))
        for (ShopItem& item : *items)
            if (item.isEquipped) return &item;
    return nullptr;
}

bool TaviroShop::MoreThanOneItemsBoughtInThisCategory(Cat category) {
    auto bought = GetBoughtShopItemsIndexesByCategory(category);
    return bought && !bought->empty();
}

// The price belongs to the category, not to the item; a category without an entry costs 200.
int TaviroShop::PriceOf(Cat category) const {
    const ShopItemsClass* c = CategoryAt(category);
    return c ? c->pricePerItemForThisCategory : 200;
}

std::vector<InventoryEquipedWeapon> TaviroShop::GetInventoryEquippedWeapons() const {
    return shopInventory ? shopInventory->InventoryEquipedWeaponsList : std::vector<InventoryEquipedWeapon>{};
}

void TaviroShop::EquipCurrentInventoryWeapon(const std::string& weaponID, int category,
                                             const engine::ui::Sprite& sprite) {
    if (shopInventory) shopInventory->EquipCurrentWeaponManually(weaponID, category, sprite);
}

// Translates the weapon currently held in the inventory into its weaponIdShop, the ID passed on
// for equipping. Without either inventory or a current weapon nothing happens.
void TaviroShop::EquipBoughtWeaponManually() {
    if (!shopInventory || !shopUI.inventory) return;
    if (QRV::Weapon* w = shopUI.inventory->currentWeapon.get()) shopInventory->EquipManually(w->weaponIdShop);
}

// ---- The screen ---------------------------------------------------------------------------------------------

void TaviroShop::Init_Shop() {
    // A testing switch: when set, a million coins are added each time the shop starts.
    if (use1MillionCoinsForTesting)
        if (GlobalGameManager* g = GlobalGameManager::Instance()) g->addToCoins(1000000, false);
    for (auto& main : shopUI.mainToggleItemsList) {
        if (!main) continue;
        const Cat category = main->category;
        if (auto* t = main->gameObject().GetComponent<engine::ui::Toggle>())
            t->onValueChanged.AddListener([this, category](bool on) { MainToggleClicked(category, on); });
        // The position j of an item toggle is also the index of its item, so toggles must be in
        // the same order as the category's items. The category itself is not captured; the handler
        // uses the one selected at the time of the click.
        for (std::size_t j = 0; j < main->subCategoryTogglesList.size(); ++j)
            if (auto& sub = main->subCategoryTogglesList[j])
                sub->onValueChanged.AddListener(
                    [this, j](bool on) { SubCategoryToggleClicked(static_cast<int>(j), on); });
    }
    // Holds pointers to the references, so a button that is not assigned in the scene is simply
    // skipped below.
    const std::pair<engine::Ref<engine::ui::Button>*, ShopButtonType> buttons[] = {
        {&shopUI.buyButton, ShopButtonType::BUY},           {&shopUI.equipButton, ShopButtonType::EQUIP},
        {&shopUI.unquipButton, ShopButtonType::UNEQUIP},    {&shopUI.continueButton, ShopButtonType::CONTINUE},
        {&shopUI.backButton, ShopButtonType::BACK}};
    for (const auto& [button, type] : buttons)
        if (*button) (*button)->onClick.AddListener([this, type = type] { ShopButtonClicked(type); });
    if (shopUI.add10kCoinsTestBtn) shopUI.add10kCoinsTestBtn->onClick.AddListener([this] { AddToCoins(10000); });
}

void TaviroShop::UpdateButtonsTextMM() {
    if (shopUI.continueButton) shopUI.continueButton->gameObject().SetActive(true);
}

void TaviroShop::UpdateButtonsGP() {
    if (shopUI.continueButton) shopUI.continueButton->gameObject().SetActive(false);
}

// The event goes out before the screen appears. In the city, UpdateGameplayEventOnShopEnabled
// answers it by stopping time and switching off the gameplay views.
void TaviroShop::OpenShop() {
    shopEnabledEvent.Raise(true);
    if (InGameplay())
        if (SoundManager* s = SoundManager::Instance()) s->MisssionBgSound(s->shopMusic, false);
    if (shopUI.inventoryPanel) shopUI.inventoryPanel->SetActive(false);
    if (shopUI.shopUIParent) shopUI.shopUIParent->SetActive(true);
    for (auto& o : shopUI.othershopRelatedObjects)
        if (o) o->SetActive(true);
}

void TaviroShop::MainToggleClicked(Cat category, bool isOn) {
    // Taken before selectedCategory changes, so the tail of this method knows which item toggles
    // to hide. A call with isOn false leaves both categories equal.
    previousCategory = selectedCategory;
    if (isOn) {
        selectedCategory = category;
        // A mask tried on in the preview must not stay visible once another category is chosen.
        if (category != Cat::MASK && shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->DisablePreviouslyEnabledMask();
        PlayCharacterShopAnimations();
        shopUI.EnablePlayerOrBike(category);
        const auto index = static_cast<std::size_t>(category);
        if (index < shopUI.mainToggleItemsList.size() && shopUI.mainToggleItemsList[index])
            if (std::vector<ShopItem>* items = GetShopItemsByCategory(category)) {
                auto& toggles = shopUI.mainToggleItemsList[index]->subCategoryTogglesList;
                // Stops at the shorter of the two lists, so extra toggles or extra items do no
                // harm.
                for (std::size_t k = 0; k < toggles.size() && k < items->size(); ++k) {
                    if (!toggles[k]) continue;
                    if (auto* ti = toggles[k]->gameObject().GetComponent<ToggleItem>()) {
                        // Used here as a loop cursor; the call below then settles the selection on
                        // the first item.
                        selectedItem = &(*items)[k];
                        ti->IsBought(selectedItem->isBought);
                    }
                }
            }
        // Opening a category selects its first item at once, so the price, preview and buttons
        // match it. It depends on selectedCategory having been set above.
        SubCategoryToggleClicked(0, true);
    }
    if (selectedCategory == Cat::MASK) {
        disableWeaponsEvent.Raise();
        shopUI.LerpToFacePosition();
    } else {
        shopUI.ResetCamToDefaultPos();
    }
    auto toggleAt = [this](Cat c) -> MainToggleItem* {
        const auto i = static_cast<std::size_t>(c);
        return i < shopUI.mainToggleItemsList.size() ? shopUI.mainToggleItemsList[i].get() : nullptr;
    };
    // Hide first, then show. From PISTOL to RIFLE this hides the pistol toggles and shows the
    // rifle ones; when both categories are the same, the reverse order would leave its toggles
    // hidden.
    if (MainToggleItem* prev = toggleAt(previousCategory)) prev->EnableSubToggles(false);
    if (MainToggleItem* cur = toggleAt(selectedCategory)) cur->EnableSubToggles(true);
    if (shopUI.mainCategoryText) shopUI.mainCategoryText->text = std::string(CategoryName(category));
}

// Whole thousands only, as the division drops the rest: 15000 gives "15 K" and 15900 does too.
std::string TaviroShop::PriceLabel(int price) { return std::to_string(price / 1000) + " K"; }

// Toggles also report being switched off; those calls are ignored so that only the newly chosen
// item is handled. An index outside the category's items leaves the old selection in place.
void TaviroShop::SubCategoryToggleClicked(int index, bool isOn) {
    if (!isOn) return;
    std::vector<ShopItem>* items = GetShopItemsByCategory(selectedCategory);
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items->size()) return;
    HidePurchasedText();
    selectedItem = &(*items)[static_cast<std::size_t>(index)];
    // Kept for BUY and EQUIP, which later need the position for the material updates and the
    // bought mark.
    toggleIndex = index;
    const auto ci = static_cast<std::size_t>(selectedCategory);
    if (ci < shopUI.mainToggleItemsList.size() && shopUI.mainToggleItemsList[ci]) {
        auto& toggles = shopUI.mainToggleItemsList[ci]->subCategoryTogglesList;
        // Clears the selected mark on all toggles of the category before setting one, so no
        // earlier choice stays marked.
        for (auto& t : toggles)
            if (t)
                if (auto* ti = t->gameObject().GetComponent<ToggleItem>()) ti->Toggled(false);
        if (static_cast<std::size_t>(index) < toggles.size() && toggles[static_cast<std::size_t>(index)])
            if (auto* ti = toggles[static_cast<std::size_t>(index)]->gameObject().GetComponent<ToggleItem>())
                ti->Toggled(true);
    }
    if (shopUI.coinsText) shopUI.coinsText->text = PriceLabel(PriceOf(selectedCategory));
    UpdateShopBasedOnSelectedItem(selectedItem, index);
}

// Passing nullopt empties the category's entries, which is how UNEQUIP uses it.
void TaviroShop::SetEntries(Cat category, const std::optional<ShopItem>& item) {
    for (auto& e : equippedMasksAndSkinsList)
        if (e.weaponCategory == category) e.shopItem = item;
}

void TaviroShop::UpdateShopBasedOnSelectedItem(ShopItem* item, int index) {
    // Raised before the null check, so listeners learn the kind of category even when there is no
    // item.
    isRangedWeaponCategorySelectedEvent.Raise(IsRangedCategory(selectedCategory));
    if (!item) return;
    MaskAndSkinUpdater* updater = shopUI.maskAndMatUpdater.get();
    if (!IsCustomizationCategory(selectedCategory)) {
        equipWeaponByIDEvent.Raise(*item);
        shopUI.ResetCamToDefaultPos();
    } else {
        // Only an item both owned and equipped enters the equipped list. Looking at an unbought
        // skin changes the preview but not this list.
        if (item->isBought && item->isEquipped) SetEntries(selectedCategory, *item);
        if (selectedCategory == Cat::MASK) {
            changeMaskEvent.Raise(*item);
            if (updater) updater->EnableMaskByID(*item);
            disableWeaponsEvent.Raise();
            shopUI.LerpToFacePosition();
        } else if (selectedCategory == Cat::SKIN) {
            updateMaterialEvent.Raise(*item, index);
            if (updater) updater->UpdateMaterialByID(*item, index);
            shopUI.ResetCamToDefaultPos();
        } else {
            // Customization categories other than MASK and SKIN end up here and are treated as
            // bike materials.
            updateBikeMaterialEvent.Raise(*item, index);
            if (updater) updater->UpdateBikeMaterialByID(*item, index);
            shopUI.ResetCamToDefaultPos();
        }
    }
    shopUI.UpdateDescription(item);
    UpdateButtons(item);
}

// An unbought item shows BUY, an owned one shows EQUIP, and an equipped one shows UNEQUIP only for
// masks and skins. An equipped weapon therefore shows none of the three.
void TaviroShop::UpdateButtons(const ShopItem* item) {
    if (!item) return;
    const bool unequippable = selectedCategory == Cat::MASK || selectedCategory == Cat::SKIN;
    if (shopUI.buyButton) shopUI.buyButton->gameObject().SetActive(!item->isBought);
    if (shopUI.equipButton) shopUI.equipButton->gameObject().SetActive(item->isBought && !item->isEquipped);
    if (shopUI.unquipButton)
        shopUI.unquipButton->gameObject().SetActive(unequippable && item->isBought && item->isEquipped);
}

// Without a game manager the stored balance is used, or 0 if none was ever stored.
int TaviroShop::Coins() const {
    if (const GlobalGameManager* g = GlobalGameManager::Instance()) return g->getCurrentCoins();
    return engine::PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0);
}

void TaviroShop::ShopButtonClicked(ShopButtonType type) {
    std::vector<ShopItem>* items = GetShopItemsByCategory(selectedCategory);
    switch (type) {
    case ShopButtonType::BUY: {
        const int price = PriceOf(selectedCategory);
        // Having exactly the price is enough: at 5000, a balance of 5000 buys and 4999 does not.
        if (!selectedItem || selectedItem->isBought || Coins() < price) return;
        // Unequips the whole category, weapons included, because BuyItem equips the new item right
        // after.
        if (items)
            for (ShopItem& i : *items) i.isEquipped = false;
        AddToCoins(-price);
        BuyItem();
        return;
    }
    case ShopButtonType::EQUIP:
        if (!selectedItem) return;
        // Customization categories allow one equipped item, so the others are cleared first;
        // weapons keep their flags.
        if (IsCustomizationCategory(selectedCategory) && items)
            for (ShopItem& i : *items) i.isEquipped = false;
        selectedItem->isEquipped = true;
        SetEntries(selectedCategory, *selectedItem);
        UpdateShopBasedOnSelectedItem(selectedItem, toggleIndex);
        return;
    case ShopButtonType::UNEQUIP: {
        SetEntries(selectedCategory, std::nullopt);
        MaskAndSkinUpdater* updater = shopUI.maskAndMatUpdater.get();
        if (selectedCategory == Cat::SKIN) {
            unequipSkin.Raise();
            if (updater) updater->UnEquipSkin();
        } else if (selectedCategory == Cat::VEHICLES) {
            if (updater) updater->UnEquipBikeSkin();
        } else if (selectedCategory == Cat::MASK) {
            unequipMaskEvent.Raise();
            if (updater) updater->equippedMaskID.clear();
        }
        if (selectedItem) selectedItem->isEquipped = false;
        // The item is still bought but no longer equipped, so this brings EQUIP back.
        UpdateButtons(selectedItem);
        return;
    }
    case ShopButtonType::CONTINUE:
        CloseScreen();
        shopEnabledEvent.Raise(false);
        ResetMasksAndSkinIfNotBoughtOrEquipped();
        return;
    case ShopButtonType::BACK:
        // In gameplay, leaving switches the music back and raises shopEnabledEvent with false,
        // which lets the city run again. From the menu, the menu canvas is enabled and
        // shopBackPressedEvent is raised instead.
        if (InGameplay()) {
            CloseScreen();
            if (SoundManager* s = SoundManager::Instance()) s->MisssionBgSound(s->enemyShooting, false);
            shopEnabledEvent.Raise(false);
        } else {
            if (MainMenuUIHandler* menu = MainMenuUIHandler::instance.get())
                if (menu->MainMenuCanvas) menu->MainMenuCanvas->SetEnabled(true);
            CloseScreen();
            shopBackPressedEvent.Raise();
        }
        // Runs on both ways out, so that both updaters reset what was merely tried on.
        ResetMasksAndSkinIfNotBoughtOrEquipped();
        return;
    }
}

void TaviroShop::CloseScreen() {
    HidePurchasedText();
    if (shopUI.shopUIParent) shopUI.shopUIParent->SetActive(false);
    for (auto& o : shopUI.othershopRelatedObjects)
        if (o) o->SetActive(false);
}

void TaviroShop::HidePurchasedText() {
    if (shopUI.itemPurchasedText) shopUI.itemPurchasedText->gameObject().SetActive(false);
}

void TaviroShop::ResetMasksAndSkinIfNotBoughtOrEquipped() {
    if (shopUI.maskAndMatUpdater) shopUI.maskAndMatUpdater->ResetSkinsAndMasks();
    if (InGameplay())
        if (PlayerManager* pm = PlayerManager::instance.get())
            if (pm->maskAndMatUpdater) pm->maskAndMatUpdater->ResetSkinsAndMasks();
}

// Takes a signed amount; purchases pass the negative price. In gameplay the HUD's own coins
// display is refreshed as well.
void TaviroShop::AddToCoins(int amount) {
    if (shopUI.hudPanel)
        shopUI.hudPanel->refreshView(amount, true);
    else
        GlobalGameManager::StoreCoins(engine::PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0) + amount);
    if (InGameplay())
        if (UIManager* ui = UIManager::instance.get())
            if (ui->hudPanel) ui->hudPanel->hardRefresh();
}

// Checks for a negative index before the cast, which would otherwise turn it into a huge number.
void TaviroShop::MarkToggleBought(int index, bool bought) {
    const auto ci = static_cast<std::size_t>(selectedCategory);
    if (ci >= shopUI.mainToggleItemsList.size() || !shopUI.mainToggleItemsList[ci]) return;
    auto& toggles = shopUI.mainToggleItemsList[ci]->subCategoryTogglesList;
    if (index < 0 || static_cast<std::size_t>(index) >= toggles.size() || !toggles[static_cast<std::size_t>(index)])
        return;
    if (auto* ti = toggles[static_cast<std::size_t>(index)]->gameObject().GetComponent<ToggleItem>())
        ti->IsBought(bought);
}

// Neither checks the balance nor charges; callers must do both first.
void TaviroShop::BuyItem() {
    if (!selectedItem) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlayItemBoughtSound();
    // Both flags must be set before the refresh below, which reads them to fill the equipped list
    // and choose the buttons.
    selectedItem->isBought = selectedItem->isEquipped = true;
    // Listeners run during the refresh and could move selectedItem, so the rest of the method
    // holds on to the item that was bought.
    ShopItem* bought = selectedItem;
    UpdateShopBasedOnSelectedItem(bought, toggleIndex);
    if (shopUI.itemPurchasedText) {
        shopUI.itemPurchasedText->text = bought->itemName + " PURCHASED!";
        shopUI.itemPurchasedText->gameObject().SetActive(true);
    }
    MarkToggleBought(toggleIndex, true);
    if (shopUI.purchasedParticles && shopUI.particlesInstantiatePoint) {
        engine::Transform& at = *shopUI.particlesInstantiatePoint;
        if (engine::GameObject* fx = engine::Instantiate(*shopUI.purchasedParticles, at.position(), at.rotation(), &at))
            HelperFunctionsTQ::ResetLocationPosition(*fx);
    }
    // Raised last, so listeners find the coins charged and the flags already set.
    itemBoughtEvent.Raise(selectedCategory, *bought);
}

// ---- Preview and guided buttons ----------------------------------------------------------------------------

void TaviroShop::PlayCharacterShopAnimations() {
    engine::Animator* a = shopUI.robotAnimator.get();
    if (!a) return;
    // Clears the rifle state and a trigger left from an earlier choice, so the old pose does not
    // compete with the new one.
    if (a->GetBool(TQConstants::RIFLE_EQUIPPED)) a->SetBool(TQConstants::RIFLE_EQUIPPED, false);
    a->ResetTrigger(TQConstants::SHOP_RIFLE_ANIMATION);
    switch (selectedCategory) {
    case Cat::MELEE: a->SetTrigger(TQConstants::SHOP_MELEE_ANIMATION); break;
    case Cat::PISTOL: a->SetTrigger(TQConstants::SHOP_PISTOL_ANIMATION); break;
    case Cat::SMG:
    case Cat::SHOTGUN:
    case Cat::RIFLE:
        a->SetBool(TQConstants::RIFLE_EQUIPPED, true);
        a->SetTrigger(TQConstants::SHOP_RIFLE_ANIMATION);
        break;
    case Cat::MASK: a->SetTrigger(TQConstants::SHOP_FACE_ANIMATION); break;
    case Cat::SKIN: a->SetTrigger(TQConstants::SHOP_SKIN_ANIMATION); break;
    default: break;
    }
}

// Sends guided steps through the same handlers as ordinary clicks, with fixed choices: MAIN
// selects RIFLE and SUBCATEGORY its first item. BUY goes on below the switch.
void TaviroShop::EventBasedBtnClicked(ShopEventBtnType type, float /*delay: the lesson's*/) {
    switch (type) {
    case ShopEventBtnType::OPEN: OpenShop(); return;
    case ShopEventBtnType::MAIN: MainToggleClicked(Cat::RIFLE, true); return;
    case ShopEventBtnType::SUBCATEGORY: SubCategoryToggleClicked(0, true); return;
    case ShopEventBtnType::CONTINUE: ShopButtonClicked(ShopButtonType::CONTINUE); return;
    case ShopEventBtnType::NONE: return;
    case ShopEventBtnType::BUY: break;
    }
    const int price = PriceOf(selectedCategory);
    bool purchased = false;
    if (selectedItem && !selectedItem->isBought && Coins() >= price) {
        AddToCoins(-price);
        BuyItem();
        purchased = true;
    }
    // The popup follows only a purchase made by this click, and only if it has not been shown
    // before. BACK is locked in exactly that case.
    const bool popup = purchased && !HelperFunctionsTQ::isPurchasePopupShown();
    if (shopUI.backButton) shopUI.backButton->SetInteractable(!popup);
    if (popup) StartCoroutine(ShowPopupLater());
}

engine::Coroutine TaviroShop::ShowPopupLater() {
    // Waits in real time because the city sets the time scale to 0 while the shop is open, and a
    // scaled wait would not finish.
    co_await engine::WaitForSecondsRealtime(kPopupDelaySeconds);
    if (shopUI.purchaseSuccessfulPopup) shopUI.purchaseSuccessfulPopup->SetActive(true);
    // Marked only after the wait, so if the coroutine is stopped earlier, the popup can still come
    // with a later purchase.
    HelperFunctionsTQ::SetPurchasePopupShown();
}

// Lists item IDs in catalogue order for the "shop" dump section.
nlohmann::json TaviroShop::Dump() const {
    nlohmann::json bought = nlohmann::json::array(), equipped = nlohmann::json::array();
    for (const ShopItemsClass& c : shopItems)
        for (const ShopItem& item : c.items) {
            if (item.isBought) bought.push_back(item.id);
            if (item.isEquipped) equipped.push_back(item.id);
        }
    return {{"bought", bought}, {"equipped", equipped}, {"selectedCategory", std::string(CategoryName(selectedCategory))}};
}

}  // namespace TQShop
