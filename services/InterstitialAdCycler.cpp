/*
 * Runs a repeating coroutine that counts down, then either freezes the game behind adPanel or
 * requests an interstitial from the layer. The panel's buttons and OnDisable meet in CloseAdPanel,
 * and hiding the panel there is what lets the waiting coroutine go on. ShowAdPanel and
 * CloseAdPanel change IsAdPanelOpen and the time scale together, so the panel should be opened and
 * closed through them.
 */
#include "services/InterstitialAdCycler.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/Zorvanta.h"

void InterstitialAdCycler::Start() {
    if (const Zorvanta* layer = Zorvanta::Instance()) adDelayTime = static_cast<float>(layer->AdBreakTimer);
    if (countdownPanel) countdownPanel->SetActive(false);
    if (adPanel) adPanel->SetActive(false);
    cycle_ = StartCoroutine(Cycle());
}

void InterstitialAdCycler::OnDisable() {
    if (IsAdPanelOpen) CloseAdPanel();
}

// The flag is static and outlives the object, so a scene unloaded with the panel open must not
// leave it raised.
void InterstitialAdCycler::OnDestroy() { IsAdPanelOpen = false; }

engine::Coroutine InterstitialAdCycler::Cycle() {
    co_await engine::WaitForSeconds(adDelayTime);
    for (;;) {
        if (countdownPanel) countdownPanel->SetActive(true);
        for (int n = 3; n >= 1; --n) {
            if (countdownText) countdownText->text = "Ad Coming in: " + std::to_string(n);
            co_await engine::WaitForSecondsRealtime(1.0f);
        }
        if (countdownPanel) countdownPanel->SetActive(false);
        co_await engine::WaitUntil([] { return engine::Time::timeScale() > 0.0f; });
        // From the default 1 the order is panel, ad, ad, panel, and then panel again as 4 wraps to
        // 1.
        if (adCycleCount == 1 || adCycleCount == 4) {
            ShowAdPanel();
            ignored_ = StartCoroutine(IgnoredPanel());
            co_await engine::WaitUntil([this] { return !adPanel || !adPanel->activeSelf(); });
        } else if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
        }
        adCycleCount = adCycleCount == 4 ? 1 : adCycleCount + 1;
        co_await engine::WaitForSeconds(adDelayTime);
    }
}

engine::Coroutine InterstitialAdCycler::IgnoredPanel() {
    co_await engine::WaitForSecondsRealtime(5.0f);
    if (adPanel && adPanel->activeSelf()) Zorvanta::log("Ad panel still open after 5 s; waiting for the player.");
    // An empty handle tells CloseAdPanel that there is no timer left to stop.
    ignored_ = {};
}

void InterstitialAdCycler::ShowAdPanel() {
    engine::Time::SetTimeScale(0.0f);
    IsAdPanelOpen = true;
    if (adPanel) adPanel->SetActive(true);
}

void InterstitialAdCycler::CloseAdPanel() {
    if (ignored_) StopCoroutine(ignored_);
    ignored_ = {};
    IsAdPanelOpen = false;
    if (adPanel) adPanel->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
}

void InterstitialAdCycler::OnWatchAdButtonPressed() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    CloseAdPanel();
}

void InterstitialAdCycler::OnSkipButtonPressed() { CloseAdPanel(); }
