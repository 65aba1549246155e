/*
 * Copies each sprite raised by `changeInventorySpriteEvent` into a UI image.
 */
#pragma once
// The HUD picture of the weapon in hand; follows the inventory while enabled.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shop/InGameInventory.h"

class InGameInventoryImage : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> image;

    void Awake() override {
        // An image assigned in the scene wins; otherwise the one on this object is used.
        if (!image) image = gameObject().GetComponent<engine::ui::Image>();
    }
    void OnEnable() override {
        // No handler is registered between disable and enable, so the image keeps its last sprite
        // during that time.
        sprite_ = InGameInventory::changeInventorySpriteEvent.Subscribe([this](const engine::ui::Sprite& s) {
            if (image) image->sprite = s;
        });
    }
    void OnDisable() override { sprite_.Reset(); }

private:
    engine::Subscription sprite_;
};
