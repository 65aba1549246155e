#pragma once
// Helpers for the scene-road tests: UI objects whose fields are set before they wake, a stand-in for the ad
// layer that tests fill or leave empty, and the analytics lines the second service recorded.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameplayAds.h"
#include "core/MenuAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/analytics/AnalyticsLog.h"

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

// The ad layer as the menus see it: videos are ready when `videoReady`, a shown video waits for `Grant`.
struct AdDouble {
    bool videoReady = false;
    int interstitials = 0;
    int videoRequests = 0;
    int banners = 0;
    std::vector<GameplayAds::Placement> videoPlacements;
    std::vector<std::string> videoSubPlacements;
    std::function<void()> pendingReward;

    AdDouble() {
        GameplayAds::hooks.showInterstitial = [this](GameplayAds::Placement, const std::string&, std::function<void()>) {
            ++interstitials;
            return false;
        };
        GameplayAds::hooks.isRewardedVideoAvailable = [this](GameplayAds::Placement, bool) { return videoReady; };
        GameplayAds::hooks.showRewardedVideo = [this](GameplayAds::Placement placement, const std::string& sub,
                                                      std::function<void()> completed, std::function<void()>) {
            ++videoRequests;
            videoPlacements.push_back(placement);
            videoSubPlacements.push_back(sub);
            pendingReward = std::move(completed);
        };
        MenuAds::showBigBannerHook = [this](GameplayAds::Placement, const std::string&, BannerPosition) { ++banners; };
    }
    ~AdDouble() {
        GameplayAds::hooks = {};
        MenuAds::showBigBannerHook = nullptr;
    }
    AdDouble(const AdDouble&) = delete;
    AdDouble& operator=(const AdDouble&) = delete;

    void Grant() {
        if (auto reward = std::exchange(pendingReward, nullptr)) reward();
    }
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
