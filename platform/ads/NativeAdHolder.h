#pragma once
// Stand-in of the native-ad package's holder: a scene component that loads a native ad when its object is
// enabled and "renders" it (headline, body, call to action of a test ad), reporting loaded, failed, paid (at
// its impression) and clicked. `Click()` stands for the player tapping the ad. Its unit id is set on it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/ads/MobileAds.h"

namespace platform::nativeads {

class NativeAdHolder : public engine::MonoBehaviour {
public:
    std::string adUnitId;

    engine::Action<> OnAdLoaded;
    engine::Action<admob::LoadAdError> OnAdFailedToLoad;
    engine::Action<admob::AdValue> OnAdPaid;
    engine::Action<> OnAdClicked;

    bool loaded() const { return loaded_; }
    const std::string& headline() const { return headline_; }
    const std::string& body() const { return body_; }
    const std::string& callToAction() const { return callToAction_; }
    void Click();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool loaded_ = false;
    bool loading_ = false;
    std::string headline_;
    std::string body_;
    std::string callToAction_;
};

}  // namespace platform::nativeads
