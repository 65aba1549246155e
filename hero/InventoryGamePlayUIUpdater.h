#pragma once
// The equipped weapon's icon on the HUD: every image of `weaponIcon` shows the weapon's icon, or
// `combatSprite` for bare hands. OnInit (bound to the controller's initialisation) starts listening and puts
// the hero in bare hands, so play begins without a gun.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace QRV {

class CharacterInventory;
class Weapon;

class InventoryGamePlayUIUpdater : public engine::MonoBehaviour {
public:
    engine::ui::Sprite combatSprite;
    std::vector<engine::Ref<engine::ui::Image>> weaponIcon;
    engine::Ref<CharacterInventory> chInventory;

    void OnInit();
    void OnEquipWeapon(Weapon* weapon);
    void OnDestroy() override { equip_.Reset(); }

private:
    engine::Subscription equip_;
};

}  // namespace QRV
