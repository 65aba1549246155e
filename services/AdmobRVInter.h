#pragma once
// The AdMob rewarded interstitial. Its object is switched on by the network start when the rewarded-
// interstitial entry is enabled on AdMob (`Zorvanta::enabelRVInterAds`). SDK callbacks only set flags; the
// frame update runs the callbacks and schedules the reload with the growing retry delay.
//
// Choices recorded here:
// - The click mark (`CheckFocus`) is cleared when the next ad is shown. A close after a click runs the
//   completion when the reward was reported, and neither callback without it (the player left through the
//   click, so it is not a failure either).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "services/ZorvantaPlaceholders.h"

namespace platform::admob {
class RewardedInterstitialAd;
}

class AdmobRVInter : public engine::MonoBehaviour {
public:
    static AdmobRVInter* Instance();

    bool CheckFocus = false;
    std::shared_ptr<platform::admob::RewardedInterstitialAd> rewardedInterstitialAd;
    int retryAttempt = 0;
    double retryDelay = 0.0;
    bool CurrentlyTheAdIsBeingLoaded = false;

    void loadAdmobRVInter();
    bool isRewardedIntertitialAvailable() const;
    bool showAdmobRVInter(ZorvantaPlaceholders placeHolderName, std::function<void()> rewardedAdCompleted,
                          std::function<void()> rewardedFailedCallback);

    void Awake() override;
    // Loads the first ad once the network start has switched the object on.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::function<void()> completed_;
    std::function<void()> failed_;
    bool adRewarded_ = false;
    bool adCompleted_ = false;
    bool adFailed_ = false;
    bool invokeLoadCall_ = false;
};
