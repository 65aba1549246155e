/*
 * Tracks which weapon the hero holds and tells the rest of the game when it changes. Shop, in-game
 * inventory and ground events arrive through subscriptions held from OnEnable to OnDisable.
 * Requests by shop id look the weapon up, show it and then announce it, while cycling and bare
 * hands go through EquipWeapon, which announces without showing or hiding anything. A switch must
 * call HideCurrent before replacing currentWeapon, since HideCurrent acts on whatever
 * currentWeapon names at that moment.
 */
#include "hero/CharacterInventory.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hero/CheckGrounded.h"
#include "hero/EventManager.h"
#include "hero/RangedWeapon.h"
#include "shop/InGameInventory.h"
#include "shop/ShopItem.h"
#include "shop/TaviroShop.h"

namespace QRV {

namespace {
// Accepts null, so callers can pass the result of a failed lookup straight in.
void PlayEquipSound(const Weapon* w) {
    if (!w || w->weaponType != WeaponType::RangedWeapon) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWeaponEquipSound();
}
}  // namespace

void CharacterInventory::OnEnable() {
    // The callbacks capture this, so the subscriptions must not outlive the object; OnDisable
    // resets them.
    inGameEquip_ = InGameInventory::equipWeaponByIDEvent.Subscribe([this](const std::string& id) { EquipWeaponByID(id); });
    shopEquip_ = TaviroShop::equipWeaponByIDEvent.Subscribe([this](const ShopItem& item) { EquipWeaponByID(item); });
    fist_ = InGameInventory::activateFistEvent.Subscribe([this] { ActivateFist(); });
    disable_ = TaviroShop::disableWeaponsEvent.Subscribe([this] { DisableCurrentWeapon(); });
    grounded_ = CheckGrounded::onGroundedEvent.Subscribe([this](bool g) { IsGrounded(g); });
}

void CharacterInventory::OnDisable() {
    inGameEquip_.Reset();
    shopEquip_.Reset();
    fist_.Reset();
    disable_.Reset();
    grounded_.Reset();
}

void CharacterInventory::Start() {
    if (isShopInventory || !HelperFunctionsTQ::IsGamplaySceneLoaded()) return;
    TaviroShop* shop = TaviroShop::Instance.get();
    if (!shop) return;
    // Passes the image of each equipped entry to the shop. Entries with an empty id, or an id this
    // model has no weapon for, are skipped.
    for (const InventoryEquipedWeapon& entry : shop->GetInventoryEquippedWeapons()) {
        if (entry.weapon.id.empty()) continue;
        Weapon* weapon = GetWeaponByID(entry.weapon.id);
        if (!weapon) continue;
        shop->EquipCurrentInventoryWeapon(entry.weapon.id, static_cast<int>(entry.weaponCategory), weapon->weaponImage);
    }
}

void CharacterInventory::HideCurrent() {
    if (currentWeapon) currentWeapon->gameObject().SetActive(false);
}

// Empty slots are skipped, and the first match wins if two weapons share an id. Returns nullptr
// when none matches.
Weapon* CharacterInventory::GetWeaponByID(const std::string& weaponID) const {
    for (const auto& w : weapons)
        if (w && w->weaponIdShop == weaponID) return w.get();
    return nullptr;
}

void CharacterInventory::AnnounceInPlay(const std::string& requestedId) {
    // Relies on the caller having set currentWeapon already; requestedId serves only the warning.
    if (!currentWeapon) {
        engine::Debug::LogWarning("[hero] no weapon with shop id '" + requestedId + "' on " + gameObject().name() +
                                  "; bare hands");
        EventManager::DoFireEquipWeapon(nullptr);
        return;
    }
    EventManager::DoFireEquipWeapon(currentWeapon.get());
    if (auto* global = GlobalGameManager::Instance()) global->SetEquippedWeapon(*currentWeapon);
}

void CharacterInventory::EquipWeaponByID(const std::string& weaponID) {
    HideCurrent();
    currentWeapon = GetWeaponByID(weaponID);
    if (currentWeapon) currentWeapon->gameObject().SetActive(true);
    // In play the work ends inside this branch; what follows is for the shop preview alone.
    if (!isShopInventory) {
        PlayEquipSound(currentWeapon.get());
        AnnounceInPlay(weaponID);
        return;
    }
    if (!currentWeapon) {
        engine::Debug::LogWarning("[hero] the shop preview has no weapon with shop id '" + weaponID + "'");
        return;
    }
    if (shopWeaponEquippedEvent.HasSubscribers()) shopWeaponEquippedEvent.Raise(currentWeapon.get());
}

void CharacterInventory::EquipWeaponByID(const ShopItem& item) {
    // The preview may show an item that is not bought. In play such a request is dropped before
    // anything changes, so the weapon in hand stays.
    if (!isShopInventory && !item.isBought) return;
    HideCurrent();
    currentWeapon = GetWeaponByID(item.id);
    // Runs before the preview check, so unlike the overload taking an id string this one also
    // sounds on the preview hero.
    PlayEquipSound(currentWeapon.get());
    if (currentWeapon) currentWeapon->gameObject().SetActive(true);
    if (!isShopInventory) {
        AnnounceInPlay(item.id);
        return;
    }
    if (!currentWeapon) {
        engine::Debug::LogWarning("[hero] the shop preview has no weapon with shop id '" + item.id + "'");
        return;
    }
    if (shopWeaponEquippedEvent.HasSubscribers()) shopWeaponEquippedEvent.Raise(currentWeapon.get());
}

void CharacterInventory::ActivateFist() {
    // Must come first: EquipWeapon(nullptr) clears currentWeapon, after which the old object could
    // not be hidden through it.
    HideCurrent();
    EquipWeapon(nullptr);
}

// currentWeapon stays set, which is what lets IsGrounded bring the weapon back later.
void CharacterInventory::DisableCurrentWeapon() { HideCurrent(); }

void CharacterInventory::IsGrounded(bool isGrounded) {
    // CheckGrounded raises its event on every active physics step, not just on landing. The
    // activeSelf test stops a weapon that is already visible from being announced again each time.
    if (!isGrounded || !currentWeapon || currentWeapon->gameObject().activeSelf()) return;
    EquipWeapon(currentWeapon.get());
}

void CharacterInventory::OnEquipWeapon(int i) {
    // The size is cast to int so that -1 compares as a negative number; against an unsigned size
    // it would look huge and be rejected.
    if (i >= static_cast<int>(weapons.size())) {
        engine::Debug::LogWarning("[hero] weapon " + std::to_string(i) + " asked of " + gameObject().name() +
                                  ", which holds " + std::to_string(weapons.size()) + "; ignored");
        return;
    }
    // Comes after the range check, so a rejected index leaves the present weapon visible.
    HideCurrent();
    if (i < 0) {
        EquipWeapon(nullptr);
        return;
    }
    currentIndex = i;
    EquipWeapon(weapons[static_cast<std::size_t>(i)].get());
}

void CharacterInventory::NextWepon() {
    ++currentIndex;
    // With three weapons the index runs 0, 1, 2, -1, 0, where -1 stands for bare hands.
    if (currentIndex > static_cast<int>(weapons.size()) - 1) currentIndex = -1;
    OnEquipWeapon(currentIndex);
}

void CharacterInventory::PreviousWeapon() {
    --currentIndex;
    // With three weapons, stepping back from 0 gives -1 and then 2. With no weapons the size minus
    // one is itself -1, so the index stays on bare hands.
    if (currentIndex < -1) currentIndex = static_cast<int>(weapons.size()) - 1;
    OnEquipWeapon(currentIndex);
}

void CharacterInventory::EquipWeapon(Weapon* weapon) {
    currentWeapon = weapon;
    EventManager::DoFireEquipWeapon(weapon);
}

nlohmann::json CharacterInventory::DumpWeapon() const {
    // The nullptr converts to a JSON null, not to an empty object.
    if (!currentWeapon) return nullptr;
    nlohmann::json j{{"shopId", currentWeapon->weaponIdShop}};
    // The cast yields null for any weapon that is not a RangedWeapon, so its dump has the shop id
    // and no ammo counts.
    if (const auto* gun = dynamic_cast<const RangedWeapon*>(currentWeapon.get())) {
        j["magazine"] = gun->currentAmmo;
        j["reserve"] = gun->totalAmmo;
    }
    return j;
}

}  // namespace QRV
