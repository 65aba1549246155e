#pragma once
// Keeps a rewarded video loaded on the networks the placement configuration names and shows it for the
// facade. SDK callbacks only set flags; the frame update decides on the close.
//
// Choices recorded here:
// - A video counts as completed only when its network reported the reward before the close, on AppLovin MAX
//   as on AdMob. A MAX video closed without the reward runs the failure callback; an AdMob one runs neither.
// - The completion flag is cleared when a video is shown and at every close decision, so an earlier reward
//   never pays for a later unrewarded close.
// - A video that fails to play once shown runs the failure callback, so the caller's "no video" path shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "services/ZorvantaPlaceholders.h"

namespace platform::admob {
class RewardedAd;
}
namespace platform::max {
struct AdInfo;
}

class RVManager : public engine::MonoBehaviour {
public:
    static RVManager* Instance();

    std::function<void()> rewardedVideoAdCallbackAction;
    bool rewardedVideoAdisCompleted = false;
    bool rewardedVideoAdClosed = false;
    int retryAttempt = 0;
    double retryDelay = 0.0;
    std::shared_ptr<platform::admob::RewardedAd> rewardedVideoAd;
    bool isAdmobRVAvailable = false;

    void loadRewardedVideoAds();
    bool isRewardedVideoAdAvailable(ZorvantaPlaceholders placeholer, bool loadNewRV);
    bool showRewardedVideoAds(std::function<void()> rewardedAdCompleted, std::function<void()> rewardedFailedCallback);

    // "ad_impression" for a MAX revenue report (sampled when the layer's sampling is on).
    static void SendAdImpression(const platform::max::AdInfo& info, const std::string& adFormat);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AdmobReady() const;
    void LoadAdmob();
    void ShowAdmob(std::function<void()> completed, std::function<void()> failed);
    void Store(std::function<void()> completed, std::function<void()> failed, bool max);

    std::function<void()> failedCallback_;
    bool shownOnMax_ = false;
    bool displayFailed_ = false;
    engine::Subscription loaded_, loadFailed_, displayed_, hidden_, displayFailedSub_, reward_, paid_, clicked_;
};
