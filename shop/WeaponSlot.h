#pragma once
// One slot of the in-game inventory (on a toggle); NONE stands for the bare fists.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "shop/ShopItem.h"

class WeaponSlot : public engine::MonoBehaviour {
public:
    ShopItemMainCategory slotCategory = ShopItemMainCategory::NONE;
    engine::Ref<engine::ui::Image> weaponImage;

    engine::ui::Toggle* toggle() { return gameObject().GetComponent<engine::ui::Toggle>(); }
};
