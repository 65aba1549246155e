#include "core/HudPanelHandler.h"

#include <algorithm>
#include <string>

#include "core/SoundManager.h"
#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

using engine::PlayerPrefs;

void HudPanelHandler::Awake() {
    if (!coinsAnimator && coinText) coinsAnimator = coinText->gameObject().GetComponent<engine::Animator>();
}

// Every change of the balance was announced when it was made and every coins text reads the stored balance
// when it is enabled, so an enabled display only shows the balance and announces nothing.
void HudPanelHandler::OnEnable() {
    const int stored = PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0);
    currentCoins = coinsTo = stored;
    canLerpScore = false;
    lerp = 0.0f;
    Show(stored);
}

void HudPanelHandler::refreshView(int addition, bool /*playCoinCounter*/) {
    const int stored = PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0);
    // A credit during a count-up restarts it from the balance stored before this credit.
    currentCoins = stored;
    coinsTo = stored + addition;
    canLerpScore = true;
    // Written and saved before anything is shown, so a scene change or quit loses nothing.
    GlobalGameManager::StoreCoins(coinsTo);
    // Small credits and every spend show at once; the frame loop would only snap them a frame later.
    if (currentCoins >= coinsTo - kSnapDistance) Show(coinsTo);
    if (coinsRefreshedEvent.HasSubscribers()) coinsRefreshedEvent.Raise(coinsTo);
}

void HudPanelHandler::hardRefresh() {
    const int stored = PlayerPrefs::GetInt(TQConstants::COINS_PREF, 0);
    currentCoins = coinsTo = stored;
    canLerpScore = false;
    lerp = 0.0f;
    Show(stored);
    if (coinsRefreshedEvent.HasSubscribers()) coinsRefreshedEvent.Raise(stored);
}

void HudPanelHandler::Update() {
    if (canLerpScore && currentCoins < coinsTo - kSnapDistance) {
        SetCounting(true);
        // Each frame covers a growing share of what is left, measured from the number already shown.
        lerp += engine::Time::unscaledDeltaTime() / std::max(duration, 1e-4f);
        const float t = std::clamp(lerp, 0.0f, 1.0f);
        currentCoins = static_cast<int>(static_cast<float>(coinsTo - currentCoins) * t) + currentCoins;
        Show(currentCoins);
        return;
    }
    if (canLerpScore || counterSoundOn_) Show(coinsTo);
    canLerpScore = false;
    lerp = 0.0f;
    currentCoins = coinsTo;
    SetCounting(false);
}

void HudPanelHandler::Show(int coins) {
    if (coinText) coinText->text = std::to_string(coins);
}

void HudPanelHandler::SetCounting(bool counting) {
    if (counting == counterSoundOn_) return;
    counterSoundOn_ = counting;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCoinCounter(counting);
    if (coinsAnimator) coinsAnimator->SetEnabled(counting);
}
