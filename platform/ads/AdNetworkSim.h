#pragma once
// The behaviour both stand-in ad networks share: initialisation, loads that fill or fail, and the shown test
// ad. The network facades (MobileAds.h, MaxSdk.h, NativeAdHolder.h) turn it into each SDK's own surface.
//
// - Fill and show-failure rates per format come from the settings file; tests script the next outcomes per
//   network and format (`loadScript`, `showScript`). Delays are real seconds; every reply goes through the
//   main-thread queue, so it arrives on a later frame.
// - A load or show before the network is initialised is refused with a log line, and the caller's failure
//   path runs: a game that asks too early gets a failed ad, never a crash or a quit.
// - A shown full-screen ad opens the panel view, reports "displayed" and then "paid" (the test revenue) on the
//   next frame, counts down `closeCountdownSeconds` and then offers its close button. Closing reports the
//   reward first (rewarded formats) and then "closed". Only one full-screen ad shows at a time. With no
//   player at the controls (`autoClose`, on in headless runs) the ad closes itself `autoCloseAfterSeconds`
//   after its button appeared.
// - The default view is the on-screen TestAdPanel; tests may swap in another through SetView.
// - A shown banner or medium rectangle is logged and reports its impression revenue.
// - With no network (an offline device) every load fails and no banner shows, as a real SDK would.
// - The state dump's "ads" section counts the ads shown per network and format.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DumpSection.h"
#include "engine/core/Engine.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdPanelView.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::ads {

struct ShowHandlers {
    std::function<void()> displayed;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(long long micros, const std::string& currency)> paid;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

class AdNetworkSim : public engine::EngineService {
public:
    explicit AdNetworkSim(engine::Engine& engine);
    ~AdNetworkSim() override;
    static AdNetworkSim& Get() { return engine::Engine::Current().Service<AdNetworkSim>(); }

    // Initialisation finishes on a later frame; `done` runs then (once per request).
    void Initialize(Network network, std::function<void()> done);
    bool initialized(Network network) const { return state(network).initialized; }

    // `done(ok, error)` on a later frame.
    void Load(Network network, AdFormat format, std::function<void(bool ok, const std::string& error)> done);
    void ShowFullScreen(Network network, AdFormat format, ShowHandlers handlers);
    void ShowView(Network network, AdFormat format, ShowHandlers handlers);
    void HideView(Network network, AdFormat format);
    bool viewShown(Network network, AdFormat format) const;
    // The player taps the banner or medium rectangle on screen (nothing when it is not shown).
    void ClickView(Network network, AdFormat format);

    // The ad on screen, if any.
    bool showing() const { return current_.has_value(); }
    std::optional<AdFormat> showingFormat() const;
    bool closeAvailable() const { return current_ && current_->closeAvailable; }
    // The close button: refused (false) while the countdown runs. A rewarded ad closed with `withReward`
    // false closes without reporting its reward, as when the player leaves before the end.
    bool CloseShownAd(bool withReward = true);
    void ClickShownAd();

    void SetView(std::unique_ptr<AdPanelView> view);
    AdPanelView& view() { return *view_; }
    bool autoClose = true;

    // Test double.
    OutcomeScript& loadScript(Network n, AdFormat f) { return state(n).loadScripts[static_cast<int>(f)]; }
    OutcomeScript& showScript(Network n, AdFormat f) { return state(n).showScripts[static_cast<int>(f)]; }
    OutcomeScript& initScript(Network n) { return state(n).initScript; }
    int loads(Network n, AdFormat f) const { return state(n).loads[static_cast<int>(f)]; }
    int shows(Network n, AdFormat f) const { return state(n).shows[static_cast<int>(f)]; }
    int refusedBeforeInit = 0;

private:
    struct NetworkState {
        bool initialized = false;
        bool initializing = false;
        std::vector<std::function<void()>> waiting;
        OutcomeScript initScript;
        std::array<OutcomeScript, kFormatCount> loadScripts;
        std::array<OutcomeScript, kFormatCount> showScripts;
        std::array<int, kFormatCount> loads{};
        std::array<int, kFormatCount> shows{};
        std::array<bool, kFormatCount> viewShown{};
        std::array<ShowHandlers, kFormatCount> viewHandlers{};
    };
    struct Shown {
        Network network;
        AdFormat format;
        ShowHandlers handlers;
        double shownAt;
        double closeAt;
        bool closeAvailable = false;
        int lastCountdown = -1;
    };

    NetworkState& state(Network n) { return networks_[static_cast<int>(n)]; }
    const NetworkState& state(Network n) const { return networks_[static_cast<int>(n)]; }
    bool RefuseBeforeInit(Network network, AdFormat format, const char* what);
    nlohmann::json DumpJson() const;
    void Tick();

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    std::array<NetworkState, kNetworkCount> networks_;
    std::optional<Shown> current_;
    std::unique_ptr<AdPanelView> view_;
    engine::DumpSection dump_;
};

}  // namespace platform::ads
