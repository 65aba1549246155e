#pragma once
// The persistent shop: the catalogue of everything coins buy, each item's bought and equipped flags (kept in
// "<data folder>/ShopDataFile.file"), the shop screen's selection and rules, and the static events through
// which the heroes, the updaters and the inventory follow what is chosen.
//
// Choices:
// - A duplicate shop object (a later scene's, while the first one persists) destroys its whole object when it
//   wakes and runs no further wake step, so it never loads, touches the shared materials or listens.
// - Objects shown with the screen that stand outside the shop's object (the preview stand) live and die with
//   it: kept across scene loads with the shop, destroyed with a duplicate.
// - `shopItems` holds one entry per category at the index of its value and is not resized after the shop
//   wakes: `selectedItem` points into it.
// - The save file is the platform serializer's list of `unlockedStatus` records, matched to items by position.
//   A file with fewer records applies those it has (the rest keep the scene's flags); a file that cannot be
//   read applies nothing, is logged and set aside as ".bad" so the next save does not bury it. A failed write
//   keeps the old file and is logged.
// - Coins go through the screen's coins display; without one they are stored directly, so a purchase is never
//   free.
// - `itemPurchasedText` hides again when another item is selected or the screen closes.
// - A guided BUY of an item already bought charges nothing; one that will not show the popup leaves BACK
//   interactable, so the paused shop in the city can always be left.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "shop/EventBasedShopButton.h"
#include "shop/InGameInventory.h"
#include "shop/ShopItem.h"
#include "shop/ShopUI.h"

enum class ShopButtonType { BUY = 0, EQUIP = 1, UNEQUIP = 2, CONTINUE = 3, BACK = 4 };

namespace TQShop {

class TaviroShop : public engine::MonoBehaviour {
public:
    static constexpr const char* kSaveFileName = "ShopDataFile.file";
    static constexpr const char* kRecordType = "TQShop.unlockedStatus";
    static constexpr float kPopupDelaySeconds = 5.0f;

    static inline engine::Ref<TaviroShop> Instance;

    static inline engine::Event<bool> shopEnabledEvent;
    static inline engine::Event<> shopBackPressedEvent;
    static inline engine::Event<ShopItemMainCategory, const ShopItem&> itemBoughtEvent;
    static inline engine::Event<const ShopItem&, int> updateMaterialEvent;
    static inline engine::Event<const ShopItem&> changeMaskEvent;
    static inline engine::Event<const ShopItem&, int> updateBikeMaterialEvent;
    static inline engine::Event<> unequipSkin;
    static inline engine::Event<> unequipMaskEvent;
    // The mask category selected or previewed: the preview hero hides his weapon.
    static inline engine::Event<> disableWeaponsEvent;
    // A weapon item (or NONE) selected in the shop, for the preview hero.
    static inline engine::Event<const ShopItem&> equipWeaponByIDEvent;
    static inline engine::Event<bool> isRangedWeaponCategorySelectedEvent;

    bool use1MillionCoinsForTesting = false;
    std::vector<ShopItemsClass> shopItems;
    std::vector<ShopEquippedMasksAndSkins> equippedMasksAndSkinsList;
    ShopUI shopUI;
    engine::Ref<InGameInventory> shopInventory;
    ShopItemMainCategory selectedCategory = ShopItemMainCategory::NONE;
    ShopItemMainCategory previousCategory = ShopItemMainCategory::NONE;
    ShopItem* selectedItem = nullptr;
    int toggleIndex = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Queries.
    std::vector<ShopItem>* GetShopItemsByCategory(ShopItemMainCategory category);
    std::optional<std::map<int, int>> GetBoughtShopItemsIndexesByCategory(ShopItemMainCategory category);
    ShopItem* GetEquipedItembyCategory(ShopItemMainCategory category);
    bool MoreThanOneItemsBoughtInThisCategory(ShopItemMainCategory category);
    ShopItemMainCategory GetSelectedCategory() const { return selectedCategory; }
    ShopItemMainCategory GetPreviousCategory() const { return previousCategory; }
    int PriceOf(ShopItemMainCategory category) const;

    std::vector<InventoryEquipedWeapon> GetInventoryEquippedWeapons() const;
    void EquipCurrentInventoryWeapon(const std::string& weaponID, int category, const engine::ui::Sprite& sprite);
    void EquipBoughtWeaponManually();

    void LoadData();
    void SaveData();
    static std::string SavePath();

    // The screen.
    void UpdateButtonsTextMM();
    void UpdateButtonsGP();
    void OpenShop();
    void MainToggleClicked(ShopItemMainCategory category, bool isOn);
    void SubCategoryToggleClicked(int index, bool isOn);
    void UpdateShopBasedOnSelectedItem(ShopItem* item, int index);
    void UpdateButtons(const ShopItem* item);
    void ShopButtonClicked(ShopButtonType type);
    void AddToCoins(int amount);
    void BuyItem();
    static std::string PriceLabel(int price);

    // The preview and the guided buttons.
    void PlayCharacterShopAnimations();
    void EventBasedBtnClicked(ShopEventBtnType type, float delay);

private:
    ShopItemsClass* CategoryAt(ShopItemMainCategory category);
    std::vector<engine::GameObject*> OutsideRoots() const;
    const ShopItemsClass* CategoryAt(ShopItemMainCategory category) const;
    void Init_Shop();
    void SetEquippedMaskSkinsAndVechicles();
    void SetEntries(ShopItemMainCategory category, const std::optional<ShopItem>& item);
    void CloseScreen();
    void ResetMasksAndSkinIfNotBoughtOrEquipped();
    void HidePurchasedText();
    void MarkToggleBought(int index, bool bought);
    int Coins() const;
    engine::Coroutine ShowPopupLater();
    nlohmann::json Dump() const;

    bool live_ = false;  // false on a duplicate that is going away
    engine::Subscription openShop_, guided_;
    engine::DumpSection dump_{"shop", [this] { return Dump(); }};
};

}  // namespace TQShop

using TQShop::TaviroShop;
