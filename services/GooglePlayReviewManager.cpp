/*
 * Drives the in-app review from preload to launch through the per-run state. A preload stores the
 * client and, on success, the review info; ShowRateUsDialog needs both, and LaunchSequence spends
 * the info. The store's replies arrive in callbacks that log and send an analytics event.
 */
#include "services/GooglePlayReviewManager.h"

#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"

void GooglePlayReviewManager::loadData() {
    if (!EnableInAppReview()) return;
    State().reviewManager = std::make_shared<platform::review::ReviewManager>();
    State().reviewManager->RequestReviewFlow([](std::optional<platform::review::ReviewInfo> info, std::string error) {
        // On failure the stored info is left as it was, so after a failed first preload
        // ShowRateUsDialog answers false.
        if (!info) {
            Zorvanta::log("inAppReviewDialog Error While Loading.: " + error);
            return;
        }
        State().playReviewInfo = info;
    });
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview()) {
        Zorvanta::log("Cannot Show inApp Review its Disabled.");
        return false;
    }
    if (!State().reviewManager || !State().playReviewInfo) {
        Zorvanta::log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or "
                      "Shown once.");
        return false;
    }
    Zorvanta* layer = Zorvanta::Instance();
    if (layer) layer->pauseOpenAdsTemporarily();
    LaunchSequence();
    if (layer) layer->enableOpenAdsWhichWereTemporarilyPaused();
    // True means the launch call was made; a failure reported later by the callback doesn't change
    // it.
    return true;
}

// Expects the client and info to be present, as it dereferences both; ShowRateUsDialog checks them
// first.
void GooglePlayReviewManager::LaunchSequence() {
    if (!EnableInAppReview()) {
        Zorvanta::log("Cannot Show inApp Review its Disabled.");
        return;
    }
    Zorvanta::log("inAppReviewDialog: Tyring to launch Review Dialog.");
    // Copied because the reset below destroys the stored value before the launch uses it.
    const platform::review::ReviewInfo info = *State().playReviewInfo;
    // Used up at the launch, so a second ask in the same run answers false even before the reply.
    State().playReviewInfo.reset();
    ++State().launches;
    State().reviewManager->LaunchReviewFlow(info, [](std::string error) {
        Zorvanta* layer = Zorvanta::Instance();
        if (error != "NoError") {
            Zorvanta::log("inAppReviewDialog Error While Showing..: " + error);
            FirebaseManager::Instance().logEvent("inAppReviewDialogFailed");
            return;
        }
        Zorvanta::log("inAppReviewDialog Showing");
        if (layer) {
            layer->pauseOpenAdsTemporarily();
            layer->enableOpenAdsWhichWereTemporarilyPaused();
        }
        FirebaseManager::Instance().logEvent("inAppReviewDialogShown");
    });
}
