/*
 * Grants the lesson coins at start and forwards clicks as a static event that carries the button's
 * type and delay.
 */
#include "shop/EventBasedShopButton.h"

#include "core/GlobalGameManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "core/TQConstants.h"
#include "engine/ui/Button.h"

void EventBasedShopButton::Start() {
    if (!granted_ && !lessonCompleteKey.empty() && engine::PlayerPrefs::GetInt(lessonCompleteKey, 0) != 1) {
        granted_ = true;
        // Without a manager the new balance is worked out from the stored one: 500 saved gives
        // 20500.
        if (GlobalGameManager* coins = GlobalGameManager::Instance())
            coins->addToCoins(kLessonCoins, true);
        else
            GlobalGameManager::StoreCoins(engine::PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0) + kLessonCoins);
    }
    if (auto* b = gameObject().GetComponent<engine::ui::Button>()) b->onClick.AddListener([this] { Click(); });
}

void EventBasedShopButton::Click() {
    // The delay is 0 unless `useDelayForNextStep` is set.
    if (btnClickedEvent.HasSubscribers()) btnClickedEvent.Raise(btnType, useDelayForNextStep ? delay : 0.0f);
}
