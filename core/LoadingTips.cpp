/*
 * Enabling starts a coroutine that moves the bar a little each frame, and its handle is kept so
 * that disabling can stop it.
 */
#include "core/LoadingTips.h"

#include <algorithm>

#include "core/LoadingTipsData.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadingTips::OnEnable() {
    if (loadingText && tips) loadingText->text = tips->GetRandomTip();
    if (!loadingFiller) return;
    loadingFiller->SetFillAmount(0.0f);
    StopCoroutine(fill_);
    fill_ = StartCoroutine(Fill());
}

void LoadingTips::OnDisable() {
    StopCoroutine(fill_);
    if (loadingFiller) loadingFiller->SetFillAmount(0.0f);
}

engine::Coroutine LoadingTips::Fill() {
    float progress = 0.0f;
    while (progress < 1.0f) {
        // A frame of 0.02 s adds 0.004, so 250 such frames fill the bar.
        progress += engine::Time::deltaTime() * kFillRate;
        if (loadingFiller) loadingFiller->SetFillAmount(std::min(progress, 1.0f));
        co_await nullptr;
    }
}
