/*
 * Links the shop's items, the weapon panel and the weapon in hand. A sub-toggle, a slot or a
 * purchase asks for a weapon through `equipWeaponByIDEvent`; the weapon in hand is reported back
 * through `onEquipWeaponEvent` to `WeaponEquipped`, which stores it for the pictures.
 * `selectedCategory` is shared by the handlers: sub-toggle indexes and slot pictures are resolved
 * against it, so it must be set before they run.
 */
#include "shop/InGameInventory.h"

#include "engine/core/Time.h"
#include "hero/EventManager.h"
#include "hero/Weapon.h"
#include "shop/OpenInventoryButton.h"
#include "shop/TaviroShop.h"

// Looks the shop up on first use and keeps it; callers must handle null, since the object may have
// no shop.
TQShop::TaviroShop* InGameInventory::Shop() {
    if (!m_Shop) m_Shop = gameObject().GetComponent<TaviroShop>();
    return m_Shop.get();
}

void InGameInventory::Awake() {
    Shop();
    if (auto& close = m_InventoryUI.closeInventoryButton) close->onClick.AddListener([this] { DisableInventory(); });
    for (auto& main : m_InventoryUI.mainToggleItemsList) {
        if (!main) continue;
        const ShopItemMainCategory category = main->category;
        if (auto* t = main->gameObject().GetComponent<engine::ui::Toggle>())
            t->onValueChanged.AddListener([this, category](bool on) { MainToggleClicked(category, on); });
        // `j` later indexes the category's full item list, so the sub-toggles must stand in the
        // same order as the shop's items.
        for (std::size_t j = 0; j < main->subCategoryTogglesList.size(); ++j)
            if (auto& sub = main->subCategoryTogglesList[j])
                sub->onValueChanged.AddListener(
                    [this, j](bool on) { SubCategoryToggleClicked(static_cast<int>(j), on); });
    }
    for (auto& slot : m_InventoryUI.weaponSlotsList) {
        if (!slot) continue;
        const ShopItemMainCategory category = slot->slotCategory;
        if (auto* t = slot->toggle()) t->onValueChanged.AddListener([this, category](bool on) { SlotClicked(category, on); });
    }
    inventoryInitialized = true;
}

void InGameInventory::OnEnable() {
    // The inventory of a duplicate shop object (about to go) never listens.
    TaviroShop* shop = Shop();
    if (!shop || (TaviroShop::Instance && shop != TaviroShop::Instance.get())) return;
    open_ = OpenInventoryButton::buttonClickedEvent.Subscribe([this] { OpenInventory(); });
    bought_ = TaviroShop::itemBoughtEvent.Subscribe(
        [this](ShopItemMainCategory c, const ShopItem& item) { EquipBoughtItem(c, item); });
    equipped_ = QRV::EventManager::onEquipWeaponEvent.Subscribe([this](QRV::Weapon* w) { WeaponEquipped(w); });
    // The flag is set at the end of `Awake`, so this first selection runs only after the toggles
    // are wired.
    if (inventoryInitialized) MainToggleClicked(ShopItemMainCategory::PISTOL, true);
}

void InGameInventory::OnDisable() {
    open_.Reset();
    bought_.Reset();
    equipped_.Reset();
}

// Returns the first entry of the category, or null. The pointer goes into the vector, so don't
// keep it across a change to the list.
InventoryEquipedWeapon* InGameInventory::EntryOf(ShopItemMainCategory category) {
    for (auto& e : InventoryEquipedWeaponsList)
        if (e.weaponCategory == category) return &e;
    return nullptr;
}

// Fills the carried items from the shop's equipped flags. If two items of one category are
// flagged, the later one wins; a category without an entry is skipped.
void InGameInventory::InitInv() {
    TaviroShop* shop = Shop();
    if (!shop) return;
    for (const ShopItemsClass& c : shop->shopItems)
        for (const ShopItem& item : c.items)
            if (item.isEquipped)
                for (auto& e : InventoryEquipedWeaponsList)
                    if (e.weaponCategory == c.itemCategory) e.weapon = item;
    UpdateMainToggleAndSlots();
}

void InGameInventory::UpdateMainToggleAndSlots() {
    TaviroShop* shop = Shop();
    if (!shop) return;
    for (auto& main : m_InventoryUI.mainToggleItemsList) {
        // This method only switches things on: a category that fails the shop's test keeps its
        // present state.
        if (!main || !shop->MoreThanOneItemsBoughtInThisCategory(main->category)) continue;
        main->gameObject().SetActive(true);
        for (auto& slot : m_InventoryUI.weaponSlotsList) {
            if (!slot || slot->slotCategory != main->category) continue;
            if (auto* t = slot->toggle()) t->SetInteractable(true);
            if (slot->weaponImage) slot->weaponImage->gameObject().SetActive(true);
        }
    }
}

void InGameInventory::EquipManually(const std::string& id) { equipWeaponByIDEvent.Raise(id); }

void InGameInventory::EquipCurrentWeaponManually(const std::string& weaponID, int category,
                                                 const engine::ui::Sprite& sprite) {
    if (weaponID.empty()) return;
    equipWeaponByIDEvent.Raise(weaponID);
    const auto c = static_cast<ShopItemMainCategory>(category);
    for (auto& slot : m_InventoryUI.weaponSlotsList)
        if (slot && slot->slotCategory == c) {
            if (slot->weaponImage) slot->weaponImage->sprite = sprite;
            break;
        }
    // Raised even if no slot matched, so the picture in hand changes regardless.
    changeInventorySpriteEvent.Raise(sprite);
}

void InGameInventory::OpenInventory() {
    engine::Time::SetTimeScale(0.0f);
    TaviroShop* shop = Shop();
    if (shop && shop->shopUI.shopUIParent) shop->shopUI.shopUIParent->SetActive(true);
    if (m_InventoryUI.inventoryUIObject) m_InventoryUI.inventoryUIObject->SetActive(true);
}

void InGameInventory::DisableInventory() {
    engine::Time::SetTimeScale(1.0f);
    if (m_InventoryUI.inventoryUIObject) m_InventoryUI.inventoryUIObject->SetActive(false);
    TaviroShop* shop = Shop();
    if (shop && shop->shopUI.shopUIParent) shop->shopUI.shopUIParent->SetActive(false);
}

// An off event also gets here and refreshes the category already selected. With nothing bought in
// it, the method returns before touching the sub-toggles.
void InGameInventory::MainToggleClicked(ShopItemMainCategory category, bool isOn) {
    previousCategory = selectedCategory;
    if (isOn) selectedCategory = category;
    TaviroShop* shop = Shop();
    if (!shop) return;
    const auto bought = shop->GetBoughtShopItemsIndexesByCategory(selectedCategory);
    if (!bought || bought->empty()) return;
    for (auto& main : m_InventoryUI.mainToggleItemsList)
        if (main) main->EnableSubToggles(false);
    // The category value is the list position; one past the end of the list, or an empty place,
    // stops here with the sub-toggles already switched off.
    const auto index = static_cast<std::size_t>(selectedCategory);
    if (index >= m_InventoryUI.mainToggleItemsList.size() || !m_InventoryUI.mainToggleItemsList[index]) return;
    // -1 stays when the category has no entry or its item id yields no position.
    int positionOn = -1;
    if (const InventoryEquipedWeapon* e = EntryOf(selectedCategory))
        if (auto p = ShopIds::PositionFromDigits(e->weapon.id)) positionOn = *p;
    m_InventoryUI.mainToggleItemsList[index]->EnableSubToggles(*bought, true, positionOn);
}

void InGameInventory::SubCategoryToggleClicked(int index, bool isOn) {
    if (!isOn) return;
    TaviroShop* shop = Shop();
    if (!shop) return;
    std::vector<ShopItem>* items = shop->GetShopItemsByCategory(selectedCategory);
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items->size()) return;
    selectedItemToggleIndex = index;
    ShopItem& item = (*items)[static_cast<std::size_t>(index)];
    // Set before the copy below, so the carried item has the flag as well.
    item.isEquipped = true;
    for (auto& e : InventoryEquipedWeaponsList)
        if (e.weaponCategory == selectedCategory) e.weapon = item;
    equipWeaponByIDEvent.Raise(item.id);
    // Must follow the equip event: the picture is read from `currentEquippedWeapon`, which
    // `WeaponEquipped` updates.
    UpdateEquippedWeaponImage(true);
}

void InGameInventory::SlotClicked(ShopItemMainCategory category, bool isOn) {
    if (!isOn) return;
    // `NONE` is the bare-hands slot; it leaves `selectedCategory` as it was.
    if (category == ShopItemMainCategory::NONE) {
        activateFistEvent.Raise();
    } else {
        selectedCategory = category;
        // A slot with no carried item raises no equip event, but the panel still closes and the
        // game resumes.
        if (const InventoryEquipedWeapon* e = EntryOf(category); e && !e->weapon.id.empty())
            equipWeaponByIDEvent.Raise(e->weapon.id);
    }
    UpdateEquippedWeaponImage(false);
    DisableInventory();
}

void InGameInventory::EquipBoughtItem(ShopItemMainCategory category, const ShopItem& item) {
    previousCategory = selectedCategory;
    selectedCategory = category;
    // Customization items are not weapons: they change the selection but raise no equip event and
    // touch no slot.
    if (IsCustomizationCategory(category)) return;
    if (category == ShopItemMainCategory::NONE) {
        activateFistEvent.Raise();
    } else {
        if (TaviroShop* shop = Shop())
            if (auto* items = shop->GetShopItemsByCategory(category))
                for (ShopItem& i : *items)
                    if (i.id == item.id) i.isEquipped = true;
        equipWeaponByIDEvent.Raise(item.id);
    }
    // The purchase may have made its category pass the shop's test, so its toggle and slot are
    // refreshed now.
    UpdateMainToggleAndSlots();
    UpdateEquippedWeaponImage(true);
    for (auto& e : InventoryEquipedWeaponsList)
        if (e.weaponCategory == category && e.weapon.id != item.id) e.weapon = item;
}

void InGameInventory::WeaponEquipped(QRV::Weapon* weapon) {
    currentEquippedWeapon = weapon;
    // The slots are left alone because this weapon may belong to a category other than
    // `selectedCategory`. A null weapon clears the current one but keeps the picture.
    if (weapon && !weapon->weaponImage.name.empty()) UpdateWeaponImage(weapon->weaponImage, false);
}

// Falls back to the hand sprite when there is no weapon or its picture has no name.
void InGameInventory::UpdateEquippedWeaponImage(bool withSlot) {
    QRV::Weapon* w = currentEquippedWeapon.get();
    if (w && !w->weaponImage.name.empty())
        UpdateWeaponImage(w->weaponImage, withSlot);
    else
        UpdateWeaponImage(m_InventoryUI.handSprite, withSlot);
}

void InGameInventory::UpdateWeaponImage(const engine::ui::Sprite& picture, bool withSlot) {
    if (withSlot)
        for (auto& slot : m_InventoryUI.weaponSlotsList)
            if (slot && slot->slotCategory == selectedCategory) {
                if (slot->weaponImage) slot->weaponImage->sprite = picture;
                // Set without notifying, since the normal event would run `SlotClicked`, which
                // closes the panel.
                if (auto* t = slot->toggle()) t->SetIsOnWithoutNotify(true);
                break;
            }
    changeInventorySpriteEvent.Raise(picture);
}
