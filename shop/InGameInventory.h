#pragma once
// The in-game weapon inventory on the shop object: one carried item per weapon category, a panel (inside the
// shop's screen root) offering the bought items and a slot per category, and the picture of the weapon in hand.
// Opening the panel pauses the game; closing it or choosing a slot resumes it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "hero/Weapon.h"
#include "shop/MainToggleItem.h"
#include "shop/ShopItem.h"
#include "shop/WeaponSlot.h"

namespace TQShop {
class TaviroShop;
}

struct InventoryUI {
    engine::Ref<engine::GameObject> inventoryUIObject;
    engine::Ref<engine::ui::Button> closeInventoryButton;
    std::vector<engine::Ref<WeaponSlot>> weaponSlotsList;
    // In category order: position = category value.
    std::vector<engine::Ref<MainToggleItem>> mainToggleItemsList;
    engine::ui::Sprite handSprite;
};

class InGameInventory : public engine::MonoBehaviour {
public:
    static inline engine::Event<const std::string&> equipWeaponByIDEvent;
    static inline engine::Event<> activateFistEvent;
    static inline engine::Event<const engine::ui::Sprite&> changeInventorySpriteEvent;

    InventoryUI m_InventoryUI;
    std::vector<InventoryEquipedWeapon> InventoryEquipedWeaponsList;
    ShopItemMainCategory selectedCategory = ShopItemMainCategory::NONE;
    ShopItemMainCategory previousCategory = ShopItemMainCategory::NONE;
    int selectedItemToggleIndex = 0;
    engine::Ref<TQShop::TaviroShop> m_Shop;
    engine::Ref<QRV::Weapon> currentEquippedWeapon;
    bool inventoryInitialized = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitInv();
    void EquipManually(const std::string& id);
    void EquipCurrentWeaponManually(const std::string& weaponID, int category, const engine::ui::Sprite& sprite);
    void OpenInventory();
    void DisableInventory();
    void MainToggleClicked(ShopItemMainCategory category, bool isOn);
    void SubCategoryToggleClicked(int index, bool isOn);
    void SlotClicked(ShopItemMainCategory category, bool isOn);
    void EquipBoughtItem(ShopItemMainCategory category, const ShopItem& item);
    void WeaponEquipped(QRV::Weapon* weapon);
    void UpdateMainToggleAndSlots();
    void UpdateEquippedWeaponImage(bool withSlot);
    void UpdateWeaponImage(const engine::ui::Sprite& picture, bool withSlot);

    InventoryEquipedWeapon* EntryOf(ShopItemMainCategory category);

private:
    TQShop::TaviroShop* Shop();
    engine::Subscription open_, bought_, equipped_;
};
