#pragma once
// The one-time popup after the first guided purchase: grows in when shown; when closed it shrinks away and
// gives BACK back to the player.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "shop/TaviroShop.h"

class PurchaseSuccessfulPopup : public engine::MonoBehaviour {
public:
    static constexpr float kSeconds = 0.5f;
    engine::Ref<engine::GameObject> popup;

    void OnEnable() override {
        if (popup) engine::Tweens::Scale(popup->transform(), 1.0f, kSeconds).SetUpdate(true);
    }
    void OnDisable() override {
        if (popup) engine::Tweens::Scale(popup->transform(), 0.0f, kSeconds).SetUpdate(true);
        if (TaviroShop* shop = TaviroShop::Instance.get())
            if (shop->shopUI.backButton) shop->shopUI.backButton->SetInteractable(true);
    }
};
