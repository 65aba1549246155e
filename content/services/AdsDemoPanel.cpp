/*
 * Drives the ad layer by hand from a demo panel and records what comes back. Start begins the
 * set-up of both ad SDKs, and Update polls until they are ready, sends the first loads once, and
 * refreshes the status texts. The show and hide methods each fetch the layer anew and do nothing
 * without one. Their outcomes go through Note into one list, which feeds the label and the dump.
 */
#include "content/services/AdsDemoPanel.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/InterestitialsManager.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"

namespace content::services {

// The lambda reads the fields whenever it is called, so it reports current values; without an ad
// layer it gives 0.0 and false. It captures this, so it must not be called after the panel is
// gone.
AdsDemoPanel::AdsDemoPanel()
    : dump_("adsDemo", [this] {
          const Zorvanta* layer = Zorvanta::Instance();
          return nlohmann::json{{"callbacks", callbacks_},
                                {"userLevelLTV", layer ? layer->userLevelLTV : 0.0},
                                {"resumeAdsPaused", layer && layer->pauseOpenAds}};
      }) {}

void AdsDemoPanel::Start() {
    platform::max::MaxSdk::InitializeSdk();
    platform::admob::MobileAds::Initialize({});
}

void AdsDemoPanel::Update() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // All three conditions must hold in the same frame; until then the check repeats on each
    // Update.
    if (!loadsSent_ && platform::max::MaxSdk::IsInitialized() && platform::admob::MobileAds::IsInitialized() &&
        layer->SDKsessionNumber > 0) {
        // Set before the loads are sent, so this block runs once per panel.
        loadsSent_ = true;
        // Raises the number to at least 10 and never lowers it: 3 becomes 10, 12 stays 12.
        layer->SDKsessionNumber = std::max(layer->SDKsessionNumber, 10);
        if (InterestitialsManager* inters = InterestitialsManager::Instance()) inters->loadInterestitials();
        if (RVManager* rv = RVManager::Instance()) rv->loadRewardedVideoAds();
        layer->enabelRVInterAds();
    }
    if (revenueText) {
        char text[64];
        std::snprintf(text, sizeof text, "userLevelLTV %.6f", layer->userLevelLTV);
        revenueText->text = text;
    }
    if (resumeText) resumeText->text = layer->pauseOpenAds ? "Resume ads paused" : "Resume ads on";
}

// The list keeps every entry in order while the label shows just the latest. Entries also cover
// requests and refusals, not only real callbacks.
void AdsDemoPanel::Note(const std::string& callback) {
    callbacks_.push_back(callback);
    if (callbackText) callbackText->text = "Last callback: " + callback;
}

void AdsDemoPanel::ShowInterstitial(ZorvantaPlaceholders placement) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // The callbacks may run after the panel is destroyed, so they test this Ref, and they copy
    // name because the local will be gone.
    engine::Ref<AdsDemoPanel> self(this);
    const std::string name = std::string("interstitial ") + ToString(placement);
    // A false return is noted at once as refused; otherwise the entry comes when the ad closes.
    if (!layer->ShowInterestitial(placement, "AdsDemo", [self, name] {
            if (self) self->Note(name + " closed");
        }))
        Note(name + " refused");
}

void AdsDemoPanel::ShowRewarded(ZorvantaPlaceholders placement) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    engine::Ref<AdsDemoPanel> self(this);
    const std::string name = std::string("rewarded ") + ToString(placement);
    // No return value is checked here: success and failure both arrive through the two callbacks.
    layer->showRewardedVideoAds(
        placement, "AdsDemo", [self, name] { if (self) self->Note(name + " completed"); },
        [self, name] { if (self) self->Note(name + " failed"); });
}

void AdsDemoPanel::ShowRewardedInterstitial() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    engine::Ref<AdsDemoPanel> self(this);
    layer->showRVInter(
        ZorvantaPlaceholders::Reward, "AdsDemo", [self] { if (self) self->Note("rewarded interstitial completed"); },
        [self] { if (self) self->Note("rewarded interstitial failed"); });
}

void AdsDemoPanel::ShowMediumRectangle() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    layer->showBigBanner(ZorvantaPlaceholders::Menu, "AdsDemo", platform::admob::AdPosition::TopRight,
                         platform::max::BannerPosition::TopRight);
    // No callback is passed, so this records the request and not that an ad appeared.
    Note("medium rectangle asked for");
}

void AdsDemoPanel::ShowStandardBanner() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    layer->ShowBanner(ZorvantaPlaceholders::Menu, "AdsDemo", platform::admob::AdSize::Banner(),
                      platform::admob::AdPosition::Bottom, platform::max::BannerPosition::BottomCenter, false);
    Note("banner asked for");
}

void AdsDemoPanel::HideBanners() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // Both kinds are hidden without checking which one is up.
    layer->hideBanner();
    layer->hideBigBanner();
    Note("banners hidden");
}

}  // namespace content::services
