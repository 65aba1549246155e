#pragma once
// Helpers for the scene-road tests: UI objects whose fields are set before they wake, the ad layer on the
// stand-in ad network, and the analytics lines the second service recorded.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/AdmobBanners.h"
#include "services/InterestitialsManager.h"
#include "services/MaxBanners.h"
#include "services/PlaceholderReader.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"

namespace menutest {

inline engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
}

inline engine::ui::Text* TextObject(const std::string& name, engine::Transform* parent = nullptr) {
    return UiObject(name, parent)->AddComponent<engine::ui::Text>();
}

inline engine::ui::Image* ImageObject(const std::string& name, engine::Transform* parent = nullptr) {
    return UiObject(name, parent)->AddComponent<engine::ui::Image>();
}

// Adds T to an inactive object, lets `setup` fill its fields, then activates the object, the way a scene
// builder wakes its components after setting them.
template <class T>
T* Wired(const std::string& name, std::function<void(T&)> setup, engine::Transform* parent = nullptr) {
    engine::GameObject* go = UiObject(name, parent);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    if (setup) setup(*component);
    go->SetActive(true);
    return component;
}

// The ad layer in the scene, served by the stand-in ad network: interstitials always fill, a rewarded video is
// ready only after `SetVideoReady(true)`, and a shown ad stays up until `Grant` (or `CloseAd`) closes it, so a
// test sees exactly what the player would before and after the reward.
class AdDouble {
public:
    AdDouble() {
        auto& settings = platform::SdkRuntime::Get().settings.ads;
        settings.loadSeconds = 0.0;
        settings.initSeconds = 0.0;
        settings.closeCountdownSeconds = 0.0;
        settings.interstitial.fill = 1.0;
        settings.rewarded.fill = 0.0;
        settings.mediumRectangle.fill = 1.0;
        sim().autoClose = false;
        engine::GameObject* go = engine::GameObject::Create("Zorvanta");
        layer_ = go->AddComponent<Zorvanta>();
        go->AddComponent<InterestitialsManager>();
        go->AddComponent<RVManager>();
        go->AddComponent<AdmobBanners>();
        go->AddComponent<MaxBanners>();
        // Kept away from the splash scene's held main-menu load.
        layer_->SceneSwitchasyncOperation = std::make_shared<engine::AsyncOperation>();
        engine::DontDestroyOnLoad(go);
        platform::admob::MobileAds::Initialize({});
        platform::max::MaxSdk::InitializeSdk();
        Step(2);
        // Every placement serves interstitials from the first session, with no gap between ads.
        if (auto& config = PlaceholderReader::Instance().root)
            for (std::optional<Placeholder>* entry : config->Members())
                if (*entry) {
                    (*entry)->Inter.Enabled = true;
                    (*entry)->Inter.StartFromSession = 0;
                    (*entry)->Config.SDK_adTimerInter = -1;
                }
        layer_->adTimerInter = -1;
        InterestitialsManager::Instance()->loadInterestitials();
        Step(2);
    }
    ~AdDouble() {
        if (sim().showing()) sim().CloseShownAd();
        if (layer_) engine::DestroyImmediate(&layer_->gameObject());
    }
    AdDouble(const AdDouble&) = delete;
    AdDouble& operator=(const AdDouble&) = delete;

    Zorvanta& layer() { return *layer_.get(); }
    static platform::ads::AdNetworkSim& sim() { return platform::ads::AdNetworkSim::Get(); }

    // Makes the next rewarded loads fill (or not) and lets the layer's load answer; a video already loaded stays.
    void SetVideoReady(bool ready) {
        if (!layer_) return;
        platform::SdkRuntime::Get().settings.ads.rewarded.fill = ready ? 1.0 : 0.0;
        Step(1);  // a load already asked for answers first
        if (ready) RVManager::Instance()->loadRewardedVideoAds();
        Step(2);
    }
    // Counted from this double's creation.
    int interstitials() const { return Shows(platform::ads::AdFormat::Interstitial) - interstitialsBefore_; }
    int videoRequests() const { return Shows(platform::ads::AdFormat::Rewarded) - videosBefore_; }
    int banners() const {
        return sim().loads(platform::ads::Network::AdMob, platform::ads::AdFormat::MediumRectangle) - bannersBefore_;
    }
    Zorvanta::Placeholders videoPlacement() { return layer_->Placeholder_RV; }
    const std::string& videoSubPlacement() { return layer_->RV_subPlaceholder; }

    // The next shown full-screen ad fails to play.
    void FailNextShow(platform::ads::Network network = platform::ads::Network::AdMob) {
        sim().showScript(network, platform::ads::AdFormat::Rewarded)
            .Push(platform::Outcome::Failure("test: playback failed", 0.0));
    }

    // Closes the ad on screen (a rewarded video pays as it closes) and lets the layer act on it.
    void Grant() { CloseAd(); }
    void CloseAd() {
        Step(1);
        sim().CloseShownAd();
        Step(3);
    }

    static void Step(int frames) { engine::Engine::Current().StepFrames(frames); }

private:
    static int Shows(platform::ads::AdFormat f) {
        return sim().shows(platform::ads::Network::AdMob, f) + sim().shows(platform::ads::Network::Max, f);
    }

    engine::Ref<Zorvanta> layer_;
    int interstitialsBefore_ = Shows(platform::ads::AdFormat::Interstitial);
    int videosBefore_ = Shows(platform::ads::AdFormat::Rewarded);
    int bannersBefore_ = sim().loads(platform::ads::Network::AdMob, platform::ads::AdFormat::MediumRectangle);
};

// The second analytics service's lines of one event kind ("custom", "progression"...), as JSON params.
inline std::vector<nlohmann::json> SecondServiceEvents(const std::string& event) {
    std::vector<nlohmann::json> out;
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == "secondService" && j.value("event", "") == event)
            out.push_back(j["params"]);
    }
    return out;
}

}  // namespace menutest
