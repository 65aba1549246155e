/*
 * Starts the AppsFlyer SDK for the layer and reports ad revenue and completed levels to it. Awake
 * registers the object, after which initAppsFlyer can configure and start the SDK. Two states then
 * matter: AppsFlyerInit_Sent opens the static reporting methods as soon as the start has been
 * requested, while isAppsFlyerInitialized waits for conversion data and lets the layer treat the
 * service as ready. Revenue arrives from either ad network, is converted to one record type and
 * may be followed by an ad view event.
 */
#include "services/Zorvanta_AppsFlyer.h"

#include <nlohmann/json.hpp>

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "engine/storage/JsonDocument.h"
#include "platform/analytics/AppsFlyer.h"
#include "platform/analytics/FirebaseMessaging.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"

namespace af = platform::appsflyer;

namespace {
struct WrapperRun {
    engine::Ref<Zorvanta_AppsFlyer> instance;
};
WrapperRun& Run() {
    static engine::PerRun<WrapperRun> run;
    return run.Get();
}
}  // namespace

Zorvanta_AppsFlyer* Zorvanta_AppsFlyer::Instance() { return Run().instance.get(); }

void Zorvanta_AppsFlyer::Awake() {
    Run().instance = this;
    ObjAddedToScene = true;
    engine::DontDestroyOnLoad(&gameObject());
}

void Zorvanta_AppsFlyer::OnDestroy() {
    // Clears the reference only if it still points here, so destroying an older object does not
    // unregister a newer one.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

// Needs Awake to have run and the layer to have AppsFlyer enabled. Debug mode, consent and
// callbacks are all settled before the SDK starts.
void Zorvanta_AppsFlyer::initAppsFlyer() {
    const Zorvanta* layer = Zorvanta::Instance();
    if (!ObjAddedToScene || !layer || !layer->EnableAppsflyer) {
        Zorvanta::log("AppsFlyer Obj is Not Added to Scene.");
        return;
    }
    callbackNotSet = true;
    af::AppsFlyer::setIsDebug(layer->isTestModeEnabled);
    // Applied ahead of initSDK and startSDK, so that the SDK does not start without these settings
    // for a child-directed app.
    if (layer->isChildDirected) {
        af::AppsFlyer::enableTCFDataCollection(false);
        af::AppsFlyer::setConsentData(af::ConsentData{true, false, false});
    }
    engine::Ref<Zorvanta_AppsFlyer> self(this);
    af::ConversionCallbacks callbacks;
    // The SDK may answer after this object is gone, so the callback holds a Ref and stops when it
    // is empty.
    callbacks.onConversionDataSuccess = [self](const std::string& json) {
        Zorvanta_AppsFlyer* wrapper = self.get();
        if (!wrapper) return;
        // Set before the JSON is read, so unreadable data still marks the service as ready and
        // costs only the install details.
        wrapper->isAppsFlyerInitialized = true;
        const auto data = engine::json::ParseDocument(json, /*allowComments=*/false).document;
        if (!data.is_object()) Zorvanta::log("AF conversion data is unreadable; treating the install as organic.");
        // A missing key, a value that is not a string or an unreadable document all give
        // "Unknown", which fails the comparison below and so logs the install as organic.
        const auto text = [&](const char* key) {
            return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>()
                                                                                   : std::string("Unknown");
        };
        if (text("af_status") == "Non-organic")
            Zorvanta::log("onConversionDataSuccess - Non-organic Install from " + text("media_source") + ", campaign: " +
                          text("campaign"));
        else
            Zorvanta::log("onConversionDataSuccess - Organic Install");
        // Must follow the flag above, because the layer asks ServicesReady, which reads it, before
        // flushing its buffer.
        if (Zorvanta* z = Zorvanta::Instance()) z->OnAnalyticsServiceReady();
    };
    // isAppsFlyerInitialized is not set here, so after a failure the layer goes on buffering its
    // ad requests.
    callbacks.onConversionDataFail = [](const std::string& error) {
        Zorvanta::log("AF Conversion Data Failed with Eroor " + error);
    };
    af::AppsFlyer::initSDK(layer->AppsFlyerID, layer->ItunesID, std::move(callbacks));
    af::AppsFlyer::startSDK();
    // The state of Firebase is read once, at this moment; if it becomes usable later, this call
    // does not subscribe to the token.
    if (FirebaseManager::Instance().FirebaseOkToUse)
        token_ = platform::firebase::FirebaseMessaging::SubscribeTokenReceived(
            [](const std::string& token) { af::AppsFlyer::updateServerUninstallToken(token); });
    AppsFlyerInit_Sent = true;
}

// Checks that the start was requested, not that conversion data has arrived, so reports can go out
// before isAppsFlyerInitialized is set.
bool Zorvanta_AppsFlyer::ReportsAllowed() {
    const Zorvanta_AppsFlyer* wrapper = Instance();
    if (wrapper && wrapper->AppsFlyerInit_Sent && wrapper->ObjAddedToScene) return true;
    Zorvanta::log("Either AppsFlyer SDK is not Inited or AppsFlyer Zorvanta Obj is Not Placed in Scene");
    return false;
}

namespace {
void AdView(FirebaseManager::AdFormats format) {
    const Zorvanta* layer = Zorvanta::Instance();
    // Compares enumeration values, so OpenAd and the formats numbered after it send the event.
    // Reordering AdFormats would change which ones do.
    if (static_cast<int>(format) >= static_cast<int>(FirebaseManager::AdFormats::OpenAd) && layer &&
        layer->LogAFExtraEvents)
        af::AppsFlyer::sendEvent("af_ad_view", {{"ad_type", FirebaseManager::ToString(format)}});
}
}  // namespace

void Zorvanta_AppsFlyer::trackAdmobRevenue(const platform::admob::AdValue& value, FirebaseManager::AdFormats format) {
    if (!ReportsAllowed()) return;
    af::AdRevenueData data;
    data.monetizationNetwork = "NoNetworkDefined";
    data.mediationNetwork = af::MediationNetwork::GoogleAdMob;
    data.currencyIso4217Code = value.CurrencyCode;
    // AdMob gives the amount in millionths of the currency unit: 2500 becomes 0.0025. The division
    // is done in double and narrowed to float afterwards.
    data.eventRevenue = static_cast<float>(static_cast<double>(value.Value) / 1000000.0);
    af::AppsFlyer::logAdRevenue(data, {{"ad_type", FirebaseManager::ToString(format)}});
    AdView(format);
    Zorvanta::log("MMP Revenue Log Successful for Admob Impression Data");
}

void Zorvanta_AppsFlyer::trackMaxRevenue(const platform::max::AdInfo& info, FirebaseManager::AdFormats format) {
    if (!ReportsAllowed()) return;
    Zorvanta* layer = Zorvanta::Instance();
    // Sampling applies to Max revenue only. A refused roll skips both the revenue record and the
    // ad view event; without a layer there is no sampling.
    if (layer && layer->SamplingEnabled && !layer->ShouldSendToDefault(info.AdFormat)) return;
    af::AdRevenueData data;
    data.monetizationNetwork = info.NetworkName;
    data.mediationNetwork = af::MediationNetwork::ApplovinMax;
    data.currencyIso4217Code = "USD";
    data.eventRevenue = info.Revenue;
    af::AppsFlyer::logAdRevenue(data, {{"ad_unit", info.AdUnitIdentifier}, {"ad_type", info.AdFormat}});
    AdView(format);
    Zorvanta::log("MMP Revenue Log Successful for Max Impression Data");
}

// Reports completed levels only, and only with LogAFExtraEvents on. The level type and number
// become part of the event name, so number 5 ends it in "_5", and each level has an event of its
// own.
void Zorvanta_AppsFlyer::logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type,
                                                   int number) {
    const Zorvanta* layer = Zorvanta::Instance();
    if (status != FirebaseManager::LevelStatus::LevelComplete || !layer || !layer->LogAFExtraEvents) return;
    if (!ReportsAllowed()) return;
    const std::string name = std::string(FirebaseManager::ToString(type)) + "_" + std::to_string(number);
    af::AppsFlyer::sendEvent("af_level_achieved_" + name, {{"Mode", FirebaseManager::ToString(type)}});
    Zorvanta::log("AF Level Achieve Event Sent with Value " + name);
}
