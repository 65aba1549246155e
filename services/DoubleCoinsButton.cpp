/*
 * Wires the button's click to OnClick, which turns the button off, tries the gift path and
 * schedules MakeBtnInteractable to turn it on again.
 */
#include "services/DoubleCoinsButton.h"

#include "core/GlobalGiftManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/CustomAdsManager.h"

void DoubleCoinsButton::Awake() {
    m_Btn = gameObject().GetComponent<engine::ui::Button>();
    if (!m_Btn) return;
    engine::Ref<DoubleCoinsButton> self(this);
    // The listener holds a Ref, so a click after this component is destroyed does nothing.
    m_Btn->onClick.AddListener([self] {
        if (DoubleCoinsButton* b = self.get()) b->OnClick();
    });
}

void DoubleCoinsButton::OnClick() {
    // A second press inside the second is ignored: the guard runs by its method name.
    if (IsInvoking("MakeBtnInteractable")) return;
    if (m_Btn) m_Btn->SetInteractable(false);
    if (CustomAdsManager::isRewardedVideoLoaded()) {
        if (GlobalGiftManager* gifts = GlobalGiftManager::Instance()) gifts->initGiftSystemAndGiveGift(0, false, {});
    } else {
        // This facade call has an empty body; the request for a video was already made inside
        // isRewardedVideoLoaded.
        CustomAdsManager::loadRewardedVideo();
    }
    // The name must match the one IsInvoking tests above, or the guard against a second press
    // stops working.
    Invoke("MakeBtnInteractable", 1.0f, [this] { MakeBtnInteractable(); });
}

void DoubleCoinsButton::MakeBtnInteractable() {
    if (m_Btn) m_Btn->SetInteractable(true);
}
