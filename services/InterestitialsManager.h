#pragma once
// Keeps an interstitial loaded on the network the placement configuration names (AppLovin MAX or AdMob) and
// shows it for the facade. SDK callbacks only set flags; the frame update runs the stored close callback.
// A close callback given with a refused request stays stored and runs after the next interstitial closes.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "services/Placeholder.h"
#include "services/ZorvantaPlaceholders.h"

namespace platform::admob {
class InterstitialAd;
}

class InterestitialsManager : public engine::MonoBehaviour {
public:
    static InterestitialsManager* Instance();

    std::function<void()> InterAdClosedCallBack;
    int retryAttempt = 0;
    std::shared_ptr<platform::admob::InterstitialAd> AdmobInterestitialAd;
    bool interAdClosed = false;
    double retryDelay = 0.0;
    bool AdmobAdAvailable = false;
    bool MaxAdAvailable = false;
    std::optional<Placeholder> interTemp;

    void loadInterestitials();
    bool isInterestitialReadyToShow(ZorvantaPlaceholders placeholer, bool LoadNewInter);
    bool ShowInterestitial(std::function<void()> InterestitialAdClosedEvent);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AdmobReady() const;
    void LoadAdmob();
    void ShowAdmob();
    void RetryMaxLoad();
    void SubscribeAdmob();

    engine::Subscription loaded_, loadFailed_, displayed_, clicked_, hidden_, displayFailed_, paid_;
};
