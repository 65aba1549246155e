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
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void Zorvanta_AppsFlyer::initAppsFlyer() {
    const Zorvanta* layer = Zorvanta::Instance();
    if (!ObjAddedToScene || !layer || !layer->EnableAppsflyer) {
        Zorvanta::log("AppsFlyer Obj is Not Added to Scene.");
        return;
    }
    callbackNotSet = true;
    af::AppsFlyer::setIsDebug(layer->isTestModeEnabled);
    if (layer->isChildDirected) {
        af::AppsFlyer::enableTCFDataCollection(false);
        af::AppsFlyer::setConsentData(af::ConsentData{true, false, false});
    }
    engine::Ref<Zorvanta_AppsFlyer> self(this);
    af::ConversionCallbacks callbacks;
    callbacks.onConversionDataSuccess = [self](const std::string& json) {
        Zorvanta_AppsFlyer* wrapper = self.get();
        if (!wrapper) return;
        wrapper->isAppsFlyerInitialized = true;
        const auto data = engine::json::ParseDocument(json, /*allowComments=*/false).document;
        const auto text = [&](const char* key) {
            return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>()
                                                                                   : std::string("Unknown");
        };
        if (text("af_status") == "Non-organic")
            Zorvanta::log("onConversionDataSuccess - Non-organic Install from " + text("media_source") + ", campaign: " +
                          text("campaign"));
        else
            Zorvanta::log("onConversionDataSuccess - Organic Install");
    };
    callbacks.onConversionDataFail = [](const std::string& error) {
        Zorvanta::log("AF Conversion Data Failed with Eroor " + error);
    };
    af::AppsFlyer::initSDK(layer->AppsFlyerID, layer->ItunesID, std::move(callbacks));
    af::AppsFlyer::startSDK();
    if (FirebaseManager::Instance().FirebaseOkToUse)
        token_ = platform::firebase::FirebaseMessaging::SubscribeTokenReceived(
            [](const std::string& token) { af::AppsFlyer::updateServerUninstallToken(token); });
    AppsFlyerInit_Sent = true;
}

void Zorvanta_AppsFlyer::trackMaxRevenue(const platform::max::AdInfo& info, const std::string& format) {
    Zorvanta::log("AppsFlyer: Max revenue " + std::to_string(info.Revenue) + " for " + format);
}

void Zorvanta_AppsFlyer::trackAdmobRevenue(const platform::admob::AdValue& value, const std::string& format) {
    Zorvanta::log("AppsFlyer: Admob revenue " + std::to_string(value.Value) + " micros for " + format);
}
