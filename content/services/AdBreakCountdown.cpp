/*
 * Stops game time when the panel is enabled, counts down, asks for an interstitial and then gives
 * play back. Every way out goes through Close: the button, the ad's callback, or no ad being
 * shown. The open_ flag lets only the first of these act.
 */
#include "content/services/AdBreakCountdown.h"

#include <string>

#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/Zorvanta.h"

namespace content::services {

void AdBreakCountdown::OnEnable() {
    open_ = true;
    ++breaksShown_;
    engine::Debug::Log("[city] ad break " + std::to_string(breaksShown_));
    engine::Time::SetTimeScale(0.0f);
    StartCoroutine("Countdown", Countdown());
}

engine::Coroutine AdBreakCountdown::Countdown() {
    for (int left = countdownSeconds; left > 0; --left) {
        if (countdownText) countdownText->text = "Ad break in " + std::to_string(left);
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    if (!open_) co_return;
    // The ad can close after this object is gone, so the callback holds a Ref and tests it.
    engine::Ref<AdBreakCountdown> self = this;
    Zorvanta* ads = Zorvanta::Instance();
    const bool shown = ads && ads->ShowInterestitial(Zorvanta::Placeholders::AdBreak, "AdBreak", [self] {
        if (self) self->Close();
    });
    if (!shown) Close();
}

void AdBreakCountdown::Close() {
    if (!open_) return;
    open_ = false;
    StopCoroutine("Countdown");
    gameObject().SetActive(false);
    if (LocalGameManager::instance)
        LocalGameManager::instance->ResumeGameAfterAd();
    else
        engine::Time::SetTimeScale(1.0f);
}

}  // namespace content::services
