#pragma once
// The attribution service's wrapper, as far as the start-up reaches it: it registers itself when its object
// wakes, starts the service once (`initAppsFlyer`), hands it the messaging token and notes when the conversion
// data arrives (`isAppsFlyerInitialized`, which releases the ad event buffer). Revenue and level reports come
// with the ad facade work.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace platform::admob {
struct AdValue;
}
namespace platform::max {
struct AdInfo;
}

class Zorvanta_AppsFlyer : public engine::MonoBehaviour {
public:
    // Revenue reports; they only log until the attribution work lands.
    static void trackMaxRevenue(const platform::max::AdInfo& info, const std::string& format);
    static void trackAdmobRevenue(const platform::admob::AdValue& value, const std::string& format);

    // The registered wrapper, or none before one woke.
    static Zorvanta_AppsFlyer* Instance();

    bool AppsFlyerInit_Sent = false;
    bool ObjAddedToScene = false;
    bool callbackNotSet = false;
    bool isAppsFlyerInitialized = false;

    void initAppsFlyer();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription token_;
};
