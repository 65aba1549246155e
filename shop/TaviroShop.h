#pragma once
// The persistent shop. Until the shop subsystem lands, only what the scenes and the hero call: the static
// `Instance` (set when it wakes; a second copy destroys itself), the continue-button switch of the in-game and
// menu shops, the in-game inventory's equipped weapons (held in `inventoryEquippedWeapons` until the shop's
// save file lands), the hand-over of those weapons to the in-game inventory and the two item events.
#include <string>
#include <vector>

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "shop/InGameInventory.h"
#include "shop/ShopItem.h"

class TaviroShop : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TaviroShop> Instance;
    // A weapon item selected in the shop, for the preview hero.
    static inline engine::Event<const ShopItem&> equipWeaponByIDEvent;
    // The mask category selected or previewed: the preview hero hides his weapon.
    static inline engine::Event<> disableWeaponsEvent;

    std::vector<InventoryEquipedWeapon> inventoryEquippedWeapons;
    engine::Ref<InGameInventory> inGameInventory;

    // The shop UI's continue button; the in-game shop shows none.
    engine::Ref<engine::GameObject> continueButton;

    void Awake() override {
        if (Instance && Instance.get() != this) {
            engine::Destroy(&gameObject());
            return;
        }
        Instance = this;
    }
    void UpdateButtonsGP() { SetContinue(false); }
    void UpdateButtonsTextMM() { SetContinue(true); }
    std::vector<InventoryEquipedWeapon> GetInventoryEquippedWeapons() const { return inventoryEquippedWeapons; }
    void EquipCurrentInventoryWeapon(const std::string& weaponID, int category, const engine::ui::Sprite& sprite) {
        if (inGameInventory) inGameInventory->EquipCurrentWeaponManually(weaponID, category, sprite);
    }

private:
    void SetContinue(bool show) {
        if (continueButton) continueButton->SetActive(show);
    }
};
