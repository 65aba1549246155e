#pragma once
// The weapon objects hanging on a hero model and which one is in hand. In play every equip is announced
// through EventManager::onEquipWeaponEvent (none for bare hands), so the abilities show the gun and the HUD its
// icon; equips by shop id also play the equip sound for guns and store the shop id as the equipped weapon. On
// the shop's preview hero (`isShopInventory`) equips raise only shopWeaponEquippedEvent.
//
// Cycling runs through the weapons in order and bare hands (index -1). The equip paths of cycling do not show
// the weapon themselves: the abilities do on the announcement. Landing re-announces a current weapon whose
// object is hidden (it was put away for the rope, climbing or flight), so it comes back without input.
//
// The hero section of the state dump carries the weapon in hand (DumpWeapon).
//
// Choices: an equip by a shop id that names none of the weapons (a damaged shop save) is logged and, in play,
// announced as bare hands, so the abilities and the HUD icon follow; OnEquipWeapon with an index past the
// weapons is logged and ignored (the current weapon stays).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "hero/Weapon.h"

class ShopItem;

namespace QRV {

class CharacterInventory : public engine::MonoBehaviour {
public:
    using ShopWeaponEquipped = engine::Event<Weapon*>;
    static inline ShopWeaponEquipped shopWeaponEquippedEvent;

    bool isShopInventory = false;
    std::vector<engine::Ref<Weapon>> weapons;
    engine::Ref<Weapon> currentWeapon;
    int currentIndex = -1;
    engine::ui::Sprite combat;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void EquipWeaponByID(const std::string& weaponID);
    void EquipWeaponByID(const ShopItem& selectedShopItem);
    void ActivateFist();
    void DisableCurrentWeapon();
    void IsGrounded(bool isGrounded);
    void OnEquipWeapon(int i);
    void NextWepon();
    void PreviousWeapon();
    Weapon* GetWeaponByID(const std::string& weaponID) const;
    void EquipWeapon(Weapon* weapon);
    // The weapon in hand for the state dump: null for bare hands, else its shop id and, for a gun, its
    // magazine and reserve.
    nlohmann::json DumpWeapon() const;

private:
    void HideCurrent();
    void AnnounceInPlay(const std::string& requestedId);

    engine::Subscription inGameEquip_;
    engine::Subscription shopEquip_;
    engine::Subscription fist_;
    engine::Subscription disable_;
    engine::Subscription grounded_;
};

}  // namespace QRV
