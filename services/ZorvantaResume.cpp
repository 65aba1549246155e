// The resume ad on focus changes, the ad break and the rate prompt.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/OpenAdsManager.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"

// Decides what a return to the app shows. Losing focus only writes a log line; gaining it passes
// through the pause flag, the SDK state and the configuration before an ad is chosen.
void Zorvanta::OnApplicationFocus(bool focused) {
    // The first focus event is swallowed whichever way it goes, so it cannot trigger a resume ad.
    // The counter is not reset in this method, so later events all get past this test.
    if (FocusCounter == 0) {
        FocusCounter = 1;
        return;
    }
    if (!checkForInternetOnly()) return;
    if (!focused) {
        log("The App is in Bckground");
        return;
    }
    log("The App is No Longer in Bckground");
    // While the pause is on, this return shows no ad but starts the timer that ends the pause, so
    // a quick second switch away and back is covered too.
    if (pauseOpenAds) {
        log("Cannot Show Open Ads because they are Temporarily Disabled.");
        enableOpenAdsWhichWereTemporarilyPaused();
        return;
    }
    if (!AdsSDKInitialized) return;
    log("Show OpenAds on State Changed.");
    auto& reader = PlaceholderReader::Instance();
    const auto entry = reader.getPlceHolderObj(reader.OpenAdPlaceHolder);
    if (!entry) {
        log("OpenAds OnResume Json Object is Null. Check JSON");
        return;
    }
    if (!entry->OpenAd.ShowOnResume) {
        log("OpenAds OnResume are Disabled from Json");
        return;
    }
    OpenAdsManager* openAds = OpenAdsManager::Instance();
    // Networks other than 2 go through a delayed check, which reads the conditions again after its
    // wait.
    if (entry->OpenAd.Network != 2) {
        StartCoroutine(ResumeOpenAdAfterDelay());
        return;
    }
    // The flag is cleared on use, so one banner click suppresses one resume ad and not the
    // following ones.
    if (isBannerClicked) {
        isBannerClicked = false;
        enableOpenAdsWhichWereTemporarilyPaused();
    } else if (!openAds || !openAds->ShowInterestitialOnResume) {
        if (openAds) openAds->checkForOpenAdsOnStateChanged(true);
    } else {
        ShowInterestitial(Placeholders::Revive, "OnResume");
        log("Trying to Show Inter Ads onResume.");
    }
}

// The SDK state, the pause flag and the manager are read after the wait, because a pause may begin
// during that second.
engine::Coroutine Zorvanta::ResumeOpenAdAfterDelay() {
    co_await engine::WaitForSeconds(1.0f);
    if (AdsSDKInitialized && !pauseOpenAds)
        if (OpenAdsManager* openAds = OpenAdsManager::Instance()) openAds->checkForOpenAdsOnStateChanged(true);
}

// The answer is the open ad entry's ShowOnResume switch; a missing entry counts as off.
bool Zorvanta::getShowMultipleOpenAds() {
    auto& reader = PlaceholderReader::Instance();
    const auto entry = reader.getPlceHolderObj(reader.OpenAdPlaceHolder);
    if (!entry) {
        log("OpenAd Json Object is Null. Check JSON");
        return false;
    }
    if (!entry->OpenAd.ShowOnResume) {
        log("OpenAds are Disabled on Resume from Json");
        return false;
    }
    return true;
}

// Any running timer is stopped first, so one countdown runs at a time and a new callback waits its
// full interval. When ad breaks are disabled, the earlier callback and timer stay untouched.
void Zorvanta::setAdBreakCallBack(std::function<void()> callback, bool runOnlyOnce) {
    if (!EnableAdBreak) {
        log("AdBreak is Disabled..Make sure it is enabled.");
        return;
    }
    adBreakCallback_ = std::move(callback);
    if (adBreak_) StopCoroutine(adBreak_);
    adBreak_ = StartCoroutine(AdBreakRoutine(runOnlyOnce));
    log("AdBreak Started");
}

engine::Coroutine Zorvanta::AdBreakRoutine(bool runOnlyOnce) {
    for (;;) {
        // The interval is read on each turn, so a changed AdBreakTimer applies from the next wait.
        co_await engine::WaitForSeconds(static_cast<float>(AdBreakTimer));
        if (adBreakCallback_) adBreakCallback_();
        if (runOnlyOnce) {
            log("AdBreak Set to Run Only Once.");
            // Clearing the handle lets stopAdBreakLogic see that no timer is left to stop.
            adBreak_ = {};
            co_return;
        }
        log("AdBreak Timer Restarted.");
    }
}

void Zorvanta::stopAdBreakLogic() {
    if (!adBreak_) {
        log("AdBreak Coroutine is Null so there is nothing to Stop.");
        return;
    }
    StopCoroutine(adBreak_);
    adBreak_ = {};
    log("AdBreak Coroutine Stopped.");
}

// Any value but 0 makes ShowRateUsDialog refuse; 0 is also what a missing key reads as.
void Zorvanta::setUserReviewValue(int value) { engine::PlayerPrefs::SetInt("userhasreviewed", value); }
int Zorvanta::getUserReviewValue() { return engine::PlayerPrefs::GetInt("userhasreviewed", 0); }

// The level must match exactly: with UserReviewLevelNo at 5, level 6 does not prompt. True means
// that the gates were passed, and it is returned even when RateUsDialog is null. The review value
// is not written here, so the same level can prompt again until setUserReviewValue stores
// something other than 0.
bool Zorvanta::ShowRateUsDialog(int currentGameLevel) {
    if (FirebaseManager::Instance().isQualityPoor()) return false;
    if (!GooglePlayReviewManager::EnableInAppReview()) {
        log("Review System is Disabled.");
        return false;
    }
    log("Review System is Enabled. Starting Review Logic.");
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    if (currentGameLevel != UserReviewLevelNo) {
        log("Level Not Matched.Rating Dialog will not be shown." + std::to_string(currentGameLevel) + "/" +
            std::to_string(UserReviewLevelNo));
        return false;
    }
    log("Level Matched.Trying to Show Rating Dialog");
    if (byPassCutomRateUsDialog) GooglePlayReviewManager::ShowRateUsDialog();
    else if (RateUsDialog) RateUsDialog->SetActive(true);
    return true;
}
