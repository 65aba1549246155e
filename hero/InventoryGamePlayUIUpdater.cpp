/*
 * Keeps the HUD icons in step with equip events; a null weapon selects the bare-hands sprite.
 */
#include "hero/InventoryGamePlayUIUpdater.h"

#include "engine/core/GameObject.h"
#include "hero/CharacterInventory.h"
#include "hero/EventManager.h"
#include "hero/Weapon.h"

namespace QRV {

void InventoryGamePlayUIUpdater::OnInit() {
    // Subscribed before ActivateFist is called, so an equip event raised by that call would
    // already reach the icons.
    equip_ = EventManager::onEquipWeaponEvent.Subscribe([this](Weapon* w) { OnEquipWeapon(w); });
    chInventory = gameObject().GetComponent<CharacterInventory>();
    if (chInventory) chInventory->ActivateFist();
}

void InventoryGamePlayUIUpdater::OnEquipWeapon(Weapon* weapon) {
    const engine::ui::Sprite& icon = weapon ? weapon->weaponImage : combatSprite;
    for (auto& image : weaponIcon)
        if (image) image->sprite = icon;
}

}  // namespace QRV
