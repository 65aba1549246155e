/*
 * Simulates two ad networks inside the engine, with outcomes taken from scripts or rolled from the
 * configured rates. A network must be initialised before it loads or shows anything. Full-screen
 * ads share the single `current_` slot across both networks, and Tick drives its countdown, close
 * button and automatic closing; views such as banners keep separate state per network and format.
 * Results reach the callers through the main-thread queue, not from inside the call that asked for
 * them.
 */
#include "platform/ads/AdNetworkSim.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/core/Time.h"
#include "platform/ads/TestAdPanel.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::ads {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return "AppOpen";
        case AdFormat::Banner: return "Banner";
        case AdFormat::MediumRectangle: return "MediumRectangle";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
        case AdFormat::Native: return "Native";
    }
    // Reached only by a value cast from outside the enum.
    return "Unknown";
}

const char* ToString(Network network) { return network == Network::AdMob ? "AdMob" : "MAX"; }

namespace {
const FormatRates& RatesOf(const AdBehaviour& ads, AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return ads.openAd;
        case AdFormat::Banner: return ads.banner;
        case AdFormat::MediumRectangle: return ads.mediumRectangle;
        case AdFormat::Interstitial: return ads.interstitial;
        case AdFormat::Rewarded: return ads.rewarded;
        case AdFormat::RewardedInterstitial: return ads.rewardedInterstitial;
        case AdFormat::Native: return ads.native;
    }
    return ads.interstitial;
}

std::string Tag(Network network) { return network == Network::AdMob ? "[admob] " : "[max] "; }

constexpr const char* kNoNetwork = "No network connection";
bool Offline() { return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable; }
}  // namespace

// A headless run has nobody to press the close button, so ads close by themselves there. The hook
// calls Tick in the input phase of each frame.
AdNetworkSim::AdNetworkSim(engine::Engine& engine)
    : autoClose(engine.options().headless),
      engine_(engine),
      view_(std::make_unique<TestAdPanel>()),
      dump_("ads", [this] { return DumpJson(); }) {
    hook_ = engine_.AddHook(engine::FramePhase::Input, [this] { Tick(); });
}

// The hook captures `this`, so it must not outlive the object.
AdNetworkSim::~AdNetworkSim() { engine_.RemoveHook(hook_); }

nlohmann::json AdNetworkSim::DumpJson() const {
    nlohmann::json shown = nlohmann::json::object();
    int total = 0;
    for (int n = 0; n < kNetworkCount; ++n)
        for (int f = 0; f < kFormatCount; ++f) {
            const int count = networks_[n].shows[f];
            // Formats that were not shown are left out: two AdMob banners and one MAX rewarded ad
            // give two keys and a `totalShown` of 3.
            if (count == 0) continue;
            total += count;
            shown[std::string(ToString(static_cast<Network>(n))) + " " + ToString(static_cast<AdFormat>(f))] = count;
        }
    return {{"shown", shown}, {"totalShown", total}, {"showing", current_.has_value()}};
}

void AdNetworkSim::SetView(std::unique_ptr<AdPanelView> view) {
    // A null view is replaced by a do-nothing one, so the other methods call `view_` without a
    // check.
    view_ = view ? std::move(view) : std::make_unique<NullAdPanelView>();
}

// Calls made while initialisation is running only join the waiting list, and one completion
// answers them all. Once the network is ready, a further callback is simply posted.
void AdNetworkSim::Initialize(Network network, std::function<void()> done) {
    auto& s = state(network);
    if (s.initialized) {
        if (done) MainThreadQueue::PostToMain(std::move(done));
        return;
    }
    if (done) s.waiting.push_back(std::move(done));
    if (s.initializing) return;
    Outcome outcome = s.initScript.Take().value_or(Outcome::Success());
    // The callback stays in `waiting` and `initializing` stays false, so a later call can start
    // again and then answer this one too.
    if (outcome.never) return;
    s.initializing = true;
    // A negative delay means that the script sets none and the configured time applies.
    const double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : SdkRuntime::Get().settings.ads.initSeconds;
    MainThreadQueue::PostToMain(
        [this, network] {
            auto& st = state(network);
            st.initializing = false;
            st.initialized = true;
            engine::Debug::Log(Tag(network) + "SDK initialised");
            // The list is moved out first, so a callback that calls Initialize again cannot alter
            // the list being walked.
            auto waiting = std::move(st.waiting);
            st.waiting.clear();
            for (auto& fn : waiting) fn();
        },
        delay);
}

// Returns true when the request must stop; the caller still has to report the failure to its own
// handlers.
bool AdNetworkSim::RefuseBeforeInit(Network network, AdFormat format, const char* what) {
    if (state(network).initialized) return false;
    ++refusedBeforeInit;
    engine::Debug::LogWarning(Tag(network) + what + " of a " + ToString(format) +
                              " ad before the SDK was initialised; refused");
    return true;
}

void AdNetworkSim::Load(Network network, AdFormat format, std::function<void(bool, const std::string&)> done) {
    if (RefuseBeforeInit(network, format, "load")) {
        MainThreadQueue::PostToMain([cb = std::move(done)] {
            if (cb) cb(false, "SDK not initialised");
        });
        return;
    }
    auto& s = state(network);
    ++s.loads[static_cast<int>(format)];
    const auto& ads = SdkRuntime::Get().settings.ads;
    // Taken before the network check below, so a load made offline still uses up one scripted
    // outcome. The fill rate is rolled only when no script is left.
    auto scripted = s.loadScripts[static_cast<int>(format)].Take();
    Outcome outcome = scripted ? *scripted
                               : (SdkRuntime::Get().Roll(RatesOf(ads, format).fill) ? Outcome::Success()
                                                                                     : Outcome::Failure("No fill"));
    // Without a network nothing can fill, whatever the rates or a script say.
    if (Offline()) outcome = Outcome::Failure(kNoNetwork);
    // A scripted silence leaves the caller without an answer. Being offline has already replaced
    // the outcome by then, so an offline load does get its failure.
    if (outcome.never) return;
    if (!outcome.ok && outcome.error.empty()) outcome.error = "No fill";
    MainThreadQueue::PostToMain(
        [outcome, cb = std::move(done)] {
            if (cb) cb(outcome.ok, outcome.error);
        },
        outcome.delaySeconds >= 0 ? outcome.delaySeconds : ads.loadSeconds);
}

void AdNetworkSim::ShowFullScreen(Network network, AdFormat format, ShowHandlers handlers) {
    // Posts the error with a copy of the handlers, so the caller's handler runs after
    // ShowFullScreen has returned.
    auto fail = [](ShowHandlers& h, std::string error) {
        MainThreadQueue::PostToMain([h, error] {
            if (h.failedToShow) h.failedToShow(error);
        });
    };
    if (RefuseBeforeInit(network, format, "show")) return fail(handlers, "SDK not initialised");
    // This and the checks around it come before the script is taken, so a refused show does not
    // consume a scripted outcome.
    if (current_) return fail(handlers, "Another ad is showing");
    if (Offline()) return fail(handlers, kNoNetwork);
    auto& s = state(network);
    const auto& ads = SdkRuntime::Get().settings.ads;
    auto scripted = s.showScripts[static_cast<int>(format)].Take();
    // This rate is the chance of failing, so a successful roll means failure, the reverse of the
    // fill rate in Load.
    Outcome outcome = scripted ? *scripted
                               : (SdkRuntime::Get().Roll(RatesOf(ads, format).showFailure) ? Outcome::Failure("Show failed")
                                                                                            : Outcome::Success());
    // Leaves `current_` empty, so an ad that stays silent does not block the next show.
    if (outcome.never) return;
    if (!outcome.ok) return fail(handlers, outcome.error.empty() ? "Show failed" : outcome.error);
    ++s.shows[static_cast<int>(format)];
    const double now = engine::Time::realtimeAsDouble();
    // Here the scripted delay replaces the close countdown and does not postpone the ad: shown at
    // 10 s with a countdown of 5, it can close from 15 s.
    const double countdown = outcome.delaySeconds >= 0 ? outcome.delaySeconds : ads.closeCountdownSeconds;
    current_ = Shown{network, format, handlers, now, now + countdown};
    engine::Debug::Log(Tag(network) + "test " + ToString(format) + " ad shown");
    // The panel may ask to close at any moment; CloseShownAd refuses until Tick has set
    // `closeAvailable`.
    view_->Open(std::string("Test Ad - ") + ToString(network) + " " + ToString(format), [this] { CloseShownAd(true); });
    MainThreadQueue::PostToMain([handlers, micros = ads.testRevenueMicros, currency = ads.currency] {
        if (handlers.displayed) handlers.displayed();
        if (handlers.paid) handlers.paid(micros, currency);
    });
}

std::optional<AdFormat> AdNetworkSim::showingFormat() const {
    if (!current_) return std::nullopt;
    return current_->format;
}

bool AdNetworkSim::CloseShownAd(bool withReward) {
    if (!current_ || !current_->closeAvailable) return false;
    // The slot is emptied before the view closes and the handlers run, so a `closed` handler can
    // show the next ad at once.
    Shown shown = std::move(*current_);
    current_.reset();
    view_->Close();
    engine::Debug::Log(Tag(shown.network) + "test " + ToString(shown.format) + " ad closed");
    // The reward needs both the caller's consent and a rewarded format, and it is reported before
    // `closed`.
    MainThreadQueue::PostToMain([h = shown.handlers, rewarded = withReward && IsRewarded(shown.format)] {
        if (rewarded && h.rewarded) h.rewarded();
        if (h.closed) h.closed();
    });
    return true;
}

void AdNetworkSim::ClickShownAd() {
    if (!current_) return;
    MainThreadQueue::PostToMain([h = current_->handlers] {
        if (h.clicked) h.clicked();
    });
}

// Views skip scripts, failure rates and the `current_` slot, so a banner can appear while a
// full-screen ad is open.
void AdNetworkSim::ShowView(Network network, AdFormat format, ShowHandlers handlers) {
    if (RefuseBeforeInit(network, format, "show")) {
        MainThreadQueue::PostToMain([handlers] {
            if (handlers.failedToShow) handlers.failedToShow("SDK not initialised");
        });
        return;
    }
    if (Offline()) {
        MainThreadQueue::PostToMain([handlers] {
            if (handlers.failedToShow) handlers.failedToShow(kNoNetwork);
        });
        return;
    }
    auto& s = state(network);
    ++s.shows[static_cast<int>(format)];
    s.viewShown[static_cast<int>(format)] = true;
    // Kept for ClickView, which has no handlers of its own; a repeated show replaces them.
    s.viewHandlers[static_cast<int>(format)] = handlers;
    engine::Debug::Log(Tag(network) + "test " + ToString(format) + " shown");
    const auto& ads = SdkRuntime::Get().settings.ads;
    // A view pays a tenth of a full-screen ad: 5000 micros become 500.
    MainThreadQueue::PostToMain([handlers, micros = ads.testRevenueMicros / 10, currency = ads.currency] {
        if (handlers.displayed) handlers.displayed();
        if (handlers.paid) handlers.paid(micros, currency);
    });
}

void AdNetworkSim::HideView(Network network, AdFormat format) {
    // Hiding a view that is not shown changes nothing and logs nothing.
    auto& shown = state(network).viewShown[static_cast<int>(format)];
    if (shown) engine::Debug::Log(Tag(network) + "test " + ToString(format) + " hidden");
    shown = false;
}

void AdNetworkSim::ClickView(Network network, AdFormat format) {
    const auto& s = state(network);
    if (!s.viewShown[static_cast<int>(format)]) return;
    auto clicked = s.viewHandlers[static_cast<int>(format)].clicked;
    if (clicked) MainThreadQueue::PostToMain(std::move(clicked));
}

bool AdNetworkSim::viewShown(Network network, AdFormat format) const {
    return state(network).viewShown[static_cast<int>(format)];
}

void AdNetworkSim::Tick() {
    if (!current_) return;
    const double now = engine::Time::realtimeAsDouble();
    // Rounds up to whole seconds: with `closeAt` 15, a time of 12.3 leaves 2.7 and shows 3. The
    // tiny subtraction keeps rounding noise at exactly 14 from showing 2 instead of 1, and the
    // lower bound holds 0 once the time has passed.
    const int left = std::max(0, static_cast<int>(std::ceil(current_->closeAt - now - 1e-9)));
    // The view hears only of changes, not of each frame.
    if (left != current_->lastCountdown) {
        current_->lastCountdown = left;
        view_->SetCountdown(left);
    }
    if (!current_->closeAvailable && now + 1e-9 >= current_->closeAt) {
        current_->closeAvailable = true;
        view_->ShowCloseButton();
    }
    const double autoAfter = SdkRuntime::Get().settings.ads.autoCloseAfterSeconds;
    // A negative setting turns automatic closing off; with `closeAt` 15 and a setting of 2 the ad
    // closes at 17. This check stays last because closing empties `current_`, which the steps
    // above read.
    if (current_->closeAvailable && autoClose && autoAfter >= 0 && now + 1e-9 >= current_->closeAt + autoAfter)
        CloseShownAd();
}

}  // namespace platform::ads
