#pragma once
// The layer object with its ad managers on both stand-in networks, on a fixed clock, and log helpers.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/AdmobBanners.h"
#include "services/AdmobRVInter.h"
#include "services/InterestitialsManager.h"
#include "services/MaxBanners.h"
#include "services/LayerClock.h"
#include "services/OpenAdsManager.h"
#include "services/PlaceholderReader.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"
#include "tests/engine/testing/LogLines.h"

namespace adlayer {

using platform::Outcome;
using platform::ads::AdFormat;
using platform::ads::Network;
using Placement = Zorvanta::Placeholders;
using namespace std::chrono_literals;
using engine::testing::Logged;

// Index of the first captured line holding `fragment`, or -1.
inline int LineOf(const std::string& fragment) {
    const auto& lines = engine::Debug::Captured();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// The layer object (without the open-ad manager) with its ad managers, both networks up, every load filling at once, on a fixed clock.
class AdLayer {
public:
    AdLayer() {
        LayerClock::Set(now);
        auto& ads = platform::SdkRuntime::Get().settings.ads;
        ads.loadSeconds = ads.initSeconds = ads.closeCountdownSeconds = 0.0;
        for (auto* rates : {&ads.interstitial, &ads.rewarded, &ads.rewardedInterstitial}) {
            rates->fill = 1.0;
            rates->showFailure = 0.0;
        }
        sim().autoClose = false;
        engine::GameObject* go = engine::GameObject::Create("Zorvanta");
        layer_ = go->AddComponent<Zorvanta>();
        layer_->SceneSwitchasyncOperation = std::make_shared<engine::AsyncOperation>();
        go->AddComponent<InterestitialsManager>();
        go->AddComponent<RVManager>();
        go->AddComponent<AdmobBanners>();
        go->AddComponent<MaxBanners>();
        engine::GameObject* rvInter = engine::GameObject::Create("RVInterObj", &go->transform());
        rvInter->AddComponent<AdmobRVInter>();
        rvInter->SetActive(false);
        layer_->RVInterObj = rvInter;
        engine::DontDestroyOnLoad(go);
        platform::admob::MobileAds::Initialize({});
        platform::max::MaxSdk::InitializeSdk();
        // The layer's own start-up (consent, remote values, the switches they copy) settles first.
        engine::Engine::Current().StepSeconds(12.0f);
        layer_->SDKsessionNumber = 5;
        layer_->adTimerInter = 20;
        layer_->lastAdShownTime = now - 1h;
    }
    ~AdLayer() {
        if (sim().showing()) sim().CloseShownAd();
    }

    Zorvanta& layer() { return *layer_.get(); }
    static platform::ads::AdNetworkSim& sim() { return platform::ads::AdNetworkSim::Get(); }
    static InterestitialsManager& inters() { return *InterestitialsManager::Instance(); }
    static RVManager& rv() { return *RVManager::Instance(); }
    static Placeholder& Entry(Placement p) {
        return **PlaceholderReader::Instance().root->Members()[static_cast<int>(p)];
    }
    // Re-derives the network flags after a test changed the entries.
    static void Retraverse() {
        auto& reader = PlaceholderReader::Instance();
        reader.TraverseRoot(reader.root);
    }
    static void Step(int frames) { engine::Engine::Current().StepFrames(frames); }
    // Closes the ad on screen (with or without its reward) and lets the managers decide.
    static void Close(bool withReward = true) {
        Step(1);
        ASSERT_TRUE(sim().CloseShownAd(withReward));
        Step(3);
    }

    LayerClock::TimePoint now = LayerClock::TimePoint{} + 1000h;

private:
    engine::Ref<Zorvanta> layer_;
};

}  // namespace adlayer
