/*
 * Handles a pickup in two halves with the game frozen in between. Touch sorts the object by tag,
 * and the matching method stores its PickableItem, opens an offer and sets the time scale to 0.
 * UnlockWeapons, UnlockMeleeWeapons or AddHealth later applies the reward, and RetirePickup sets
 * the time scale back to 1. The members pickItem, currentHealth and the two picked lists carry the
 * state from one half to the other.
 */
#include "core/PickItemManager.h"

#include "core/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void PickItemManager::Start() { currentInventory = GetComponent<shooter_kit::Inventory>(); }

void PickItemManager::OnTriggerEnter(engine::Collider& other) { Touch(other.gameObject()); }

void PickItemManager::Touch(engine::GameObject& pickup) {
    if (pickup.CompareTag(kWeaponPickupTag))
        TouchWeapon(pickup);
    else if (pickup.CompareTag(kHealthPickupTag))
        TouchHealth(pickup);
}

void PickItemManager::TouchWeapon(engine::GameObject& pickup) {
    GamePlayManager* pause = GamePlayManager::instance.get();
    if (pause) {
        pause->ShowWeaponRewardPopUp();
        pause->currentPickupPoint = &pickup;
    } else {
        engine::Debug::LogWarning("[gameplay] PickItemManager: no pause manager in the scene, the weapon offer cannot open");
    }
    engine::Time::SetTimeScale(0.0f);
    pickItem = pickup.GetComponent<PickableItem>();
    if (!pickItem || !currentInventory) return;
    for (auto& item : currentInventory->items) {
        if (!item) continue;
        const PickableItem* marker = item->GetComponent<PickableItem>();
        if (!marker || marker->itemType != pickItem->itemType) continue;
        // Gun and melee weapon are checked separately, so an item carrying both, still locked,
        // lands in both lists.
        if (auto* gun = item->GetComponent<shooter_kit::Gun>(); gun && !gun->unlocked) pickedWeapons.push_back(gun);
        if (auto* melee = item->GetComponent<shooter_kit::MeleeWeapon>(); melee && !melee->unlocked)
            pickedMeleeWeapons.push_back(melee);
    }
}

void PickItemManager::TouchHealth(engine::GameObject& pickup) {
    currentHealth = GetComponent<shooter_kit::Health>();
    pickItem = pickup.GetComponent<PickableItem>();
    // Full health returns before the popup and the freeze: 100 of 100 leaves the pickup in the
    // world, 99 opens the offer.
    if (!currentHealth || currentHealth->health >= currentHealth->maxHealth) return;
    if (GamePlayManager* pause = GamePlayManager::instance.get()) pause->ShowHealthRewardPopUp();
    engine::Time::SetTimeScale(0.0f);
}

void PickItemManager::UnlockWeapons() {
    if (pickedWeapons.empty()) return;
    auto* switcher = GetComponent<shooter_kit::ItemSwitcher>();
    for (auto& gun : pickedWeapons) {
        if (!gun) continue;
        gun->unlocked = true;
        // Ammunition is set, not added: maxBullets 90 and defaultBullets 30 give totalBullets 90
        // and bulletsInStock 30.
        if (pickItem) {
            gun->totalBullets = pickItem->maxBullets;
            gun->bulletsInStock = pickItem->defaultBullets;
        }
        if (switcher) switcher->SwitchToItem(gun->switchId);
    }
    // Without this, the next pickup's unlock would also reset the ammunition of these guns.
    pickedWeapons.clear();
    RetirePickup();
}

void PickItemManager::UnlockMeleeWeapons() {
    if (pickedMeleeWeapons.empty()) return;
    auto* switcher = GetComponent<shooter_kit::ItemSwitcher>();
    for (auto& melee : pickedMeleeWeapons) {
        if (!melee) continue;
        melee->unlocked = true;
        if (switcher) switcher->SwitchToItem(melee->switchId);
    }
    pickedMeleeWeapons.clear();
    RetirePickup();
}

void PickItemManager::AddHealth() {
    if (currentHealth) currentHealth->health = currentHealth->maxHealth;
    RetirePickup();
}

void PickItemManager::RetirePickup() {
    if (pickItem) {
        pickItem->gameObject().SetActive(false);
        // Must come before EnableObject, which returns at once while isActive is true and would
        // then never start the return timer.
        pickItem->isActive = false;
        pickItem->EnableObject();
    }
    // Stands outside the check so that play resumes even when no pickup is stored.
    engine::Time::SetTimeScale(1.0f);
}
