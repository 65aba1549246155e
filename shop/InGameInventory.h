#pragma once
// The in-game weapon slots fed by the shop. Until the shop subsystem lands, only what the hero and the shop
// call: the two static events and the manual equip the shop forwards at start-up, which raises the equip by
// id and shows the icon on the slot of that category (when the slot image is set).
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shop/ShopItem.h"

class InGameInventory : public engine::MonoBehaviour {
public:
    static inline engine::Event<const std::string&> equipWeaponByIDEvent;
    static inline engine::Event<> activateFistEvent;

    // Slot images by category (MELEE .. RIFLE); empty ones are skipped.
    std::array<engine::Ref<engine::ui::Image>, 5> slotImages;

    void EquipCurrentWeaponManually(const std::string& weaponID, int category, const engine::ui::Sprite& sprite) {
        if (weaponID.empty()) return;
        if (equipWeaponByIDEvent.HasSubscribers()) equipWeaponByIDEvent.Raise(weaponID);
        if (category >= 0 && category < static_cast<int>(slotImages.size()) && slotImages[category])
            slotImages[category]->sprite = sprite;
    }
};
