/*
 * Runs one gift from popup to payout. initGiftSystemAndGiveGift stores the callback and grows the
 * image, OfferGift then shows the claim and close buttons, and claiming starts the countdown that
 * Update runs. Both the end of the countdown and the close button lead to CleanUp, which hides the
 * popup and reports the player's choice. `returnValue` carries that choice, and `currentGiftIndex`
 * selects first the panel and later the reward.
 */
#include "core/GlobalGiftManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMessages.h"
#include "core/GlobalGameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"

void GlobalGiftManager::SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Replaces the callback of an earlier call. With 5 panels, index 7 is shown as gift 4 and -1 as
// gift 0; a random pick passes through the same clamp.
void GlobalGiftManager::initGiftSystemAndGiveGift(int giftIndex, bool randomGift,
                                                  std::function<void(bool)> returnFunc) {
    returnAction = std::move(returnFunc);
    SetActive(canvas, true);
    const int panels = static_cast<int>(giftPanels.size());
    if (randomGift && panels > 0) giftIndex = engine::Random::Range(0, panels);
    const int clamped = panels > 0 ? std::clamp(giftIndex, 0, panels - 1) : 0;
    if (clamped != giftIndex)
        engine::Debug::LogWarning("[gifts] gift " + std::to_string(giftIndex) + " is not one of the " +
                                  std::to_string(panels) + " gift panels; showing gift " + std::to_string(clamped));
    currentGiftIndex = clamped;
    // Without an image there is no animation whose end could show the buttons, so the offer is
    // made at once.
    if (!giftImage) {
        OfferGift();
        return;
    }
    engine::GameObject& image = giftImage->gameObject();
    image.SetActive(true);
    image.transform().SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    // Stops a tween left from an earlier call, so that two do not drive the same scale. SetTarget
    // below ties the new tween to the image for this purpose.
    engine::Tweens::Kill(image);
    // The tween runs on unscaled time and so finishes while the game is paused. Its end checks the
    // handle first, because the manager may be gone by then.
    engine::Tweens::Scale(image.transform(), kGrowScale, kGrowSeconds)
        .SetUpdate(true)
        .SetTarget(&image)
        .OnComplete([this, handle = engine::Ref<GlobalGiftManager>(this)] {
            if (handle) OfferGift();
        });
}

void GlobalGiftManager::OfferGift() {
    if (giftImage) giftImage->gameObject().SetActive(false);
    SetActive(giftClaimText, true);
    SetActive(giftClaimButton, true);
    SetActive(closeButton, true);
}

// Only records the claim and starts the countdown; the video is requested in CleanUp. With no
// panels the index is 0, which the range check rejects.
void GlobalGiftManager::claimButtonPressed() {
    returnValue = true;
    SetActive(giftClaimText, false);
    SetActive(giftClaimButton, false);
    SetActive(closeButton, false);
    SetActive(timerPanel, true);
    if (currentGiftIndex >= 0 && currentGiftIndex < static_cast<int>(giftPanels.size()))
        SetActive(giftPanels[static_cast<std::size_t>(currentGiftIndex)], true);
    timerValue = kTimerSeconds;
    startTimer = true;
}

void GlobalGiftManager::closeButtonPressed() {
    returnValue = false;
    CleanUp();
}

// The text is written before time is subtracted, so the countdown opens at "3s". The value is
// rounded, so 2.4 shows "2s" and 0.4 shows "0s".
void GlobalGiftManager::Update() {
    if (!startTimer) return;
    if (timerText) {
        const float shown = std::clamp(timerValue, 0.0f, 6.0f);
        timerText->text = std::to_string(static_cast<int>(std::lround(shown))) + "s";
    }
    timerValue -= engine::Time::unscaledDeltaTime();
    if (timerValue <= 0.0f) {
        // Cleared before CleanUp so that the next frame does not end the gift again.
        startTimer = false;
        CleanUp();
    }
}

void GlobalGiftManager::CleanUp() {
    // The panel of the gift that was shown; the video below always pays gift 0.
    const int shownGift = currentGiftIndex;
    if (returnValue) {
        if (CustomAdsManager::isRewardedVideoLoaded()) {
            // giveAppropriateReward pays only for index 0, so the index must be reset before the
            // video can report back.
            currentGiftIndex = 0;
            if (Zorvanta* ads = Zorvanta::Instance()) ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay",
                                              [handle = engine::Ref<GlobalGiftManager>(this)] {
                                                  if (handle) handle->giveAppropriateReward();
                                              });
        } else {
            GameMessages::VideoAdNotAvailable();
        }
    }
    SetActive(timerPanel, false);
    startTimer = false;
    if (timerText) timerText->text = "-";
    if (giftImage) giftImage->gameObject().SetActive(false);
    if (shownGift >= 0 && shownGift < static_cast<int>(giftPanels.size()))
        SetActive(giftPanels[static_cast<std::size_t>(shownGift)], false);
    SetActive(canvas, false);
    SetActive(giftClaimText, false);
    SetActive(giftClaimButton, false);
    SetActive(closeButton, false);
    // Passes on the player's choice, true for claim and false for close, without waiting for the
    // video's reward.
    if (returnAction) returnAction(returnValue);
    returnValue = false;
    returnAction = nullptr;
}

void GlobalGiftManager::giveAppropriateReward() {
    if (currentGiftIndex != 0) return;
    if (GlobalGameManager* global = GlobalGameManager::Instance())
        global->addToCoins(kGiftCoins, false);
    else
        engine::Debug::LogWarning("[gifts] no global game manager; the gift's coins were not credited");
}
