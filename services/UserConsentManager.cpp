/*
 * Runs a delayed analytics event and a bar tween from the scene's start, while the two buttons
 * record an accept or open the policy page.
 */
#include "services/UserConsentManager.h"

#include "core/StoreLinks.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

void UserConsentManager::Start() {
    StartCoroutine(StartEvent());
    if (loadingFillImage) {
        loadingFillImage->SetFillAmount(0.0f);
        engine::Tweens::FillAmount(*loadingFillImage, kBarTarget, kBarSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(loadingFillImage.get());
    }
}

engine::Coroutine UserConsentManager::StartEvent() {
    co_await engine::WaitForSeconds(kStartEventDelay);
    platform::bytebrew::ByteBrew::NewCustomEvent("VelkordamGameStart");
}

// Both keys are set before the one save; if that fails it only warns, and the panel still closes
// with the consent held in memory.
void UserConsentManager::OnClickYes() {
    engine::PlayerPrefs::SetInt("userConsent", 1);
    engine::PlayerPrefs::SetInt("TermsShown", 1);
    if (!engine::PlayerPrefs::Save()) engine::Debug::LogWarning("[services] the consent could not be saved yet");
    userConsent = true;
    if (TermsPanel) TermsPanel->SetActive(false);
    // An accept made in any other scene does not send the event again.
    if (engine::SceneManager::GetActiveScene().name() == TQConstants::CONSENT_SCENE_NAME) StartCoroutine(StartEvent());
}

void UserConsentManager::OnClickNo() { StoreLinks::Open(StoreLinks::kPrivacyPolicy); }
