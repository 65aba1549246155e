/*
 * Runs a timed ad break with two coroutines: `CheckLoop` tests once a second whether a break is
 * due and starts `Countdown`, which freezes the game and ends in `ShowInterstitial`.
 * `isCountingDown` keeps the timer and further checks still until the request is made.
 */
#include "services/AdTimerManager.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

void AdTimerManager::Start() {
    if (adCountdownUI) adCountdownUI->SetActive(false);
    started_ = true;
    check_ = StartCoroutine(CheckLoop());
}

void AdTimerManager::OnEnable() {
    // Does nothing before `Start` has run; afterwards it relaunches the loop that `OnDisable`
    // stopped, and the `check_` test prevents a second one.
    if (started_ && !check_) check_ = StartCoroutine(CheckLoop());
}

void AdTimerManager::OnDisable() {
    if (check_) StopCoroutine(check_);
    if (countdown_) StopCoroutine(countdown_);
    check_ = countdown_ = {};
    // A countdown stopped midway never reaches its own restoring lines, so they are repeated here.
    if (isCountingDown) {
        isCountingDown = false;
        if (adCountdownUI) adCountdownUI->SetActive(false);
        engine::Time::SetTimeScale(1.0f);
        engine::AudioListener::SetVolume(1.0f);
    }
}

void AdTimerManager::Update() {
    if (!isCountingDown) timer += engine::Time::deltaTime();
}

engine::Coroutine AdTimerManager::CheckLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        Zorvanta* layer = Zorvanta::Instance();
        // With `AdBreakTimer` at 90, a timer of 89.5 waits for the next check. A failed condition
        // leaves the timer alone, so a due break is tried again each second.
        if (isCountingDown || !layer || timer < static_cast<float>(layer->AdBreakTimer)) continue;
        if (engine::Time::timeScale() <= 0.0f || !layer->canShowInterBecauseOfTimeCheck()) continue;
        if (!layer->isInterestitialAvailable(Zorvanta::Placeholders::GamePlay, true)) continue;
        countdown_ = StartCoroutine(Countdown());
    }
}

engine::Coroutine AdTimerManager::Countdown() {
    engine::Debug::Log("[services] ad timer countdown");
    isCountingDown = true;
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetVolume(0.0f);
    if (adCountdownUI) adCountdownUI->SetActive(true);
    for (int n = 3; n >= 1; --n) {
        if (countdownText) countdownText->text = "Ad Showing in " + std::to_string(n);
        // Must be real time: the time scale is 0 here.
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    if (adCountdownUI) adCountdownUI->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    countdown_ = {};
    ShowInterstitial();
}

void AdTimerManager::ShowInterstitial() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "Interstitial");
    platform::bytebrew::ByteBrew::NewCustomEvent("OpenWorldAd_Interstitial Called");
    timer = 0.0f;
    isCountingDown = false;
    ++interstitialCount;
}
