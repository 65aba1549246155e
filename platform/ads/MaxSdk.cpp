/*
 * Turns the static, unit-id based MAX calls into requests to the shared ad simulation and turns
 * its replies back into per-format events. Full-screen ads go through Load, Ready and Show: a
 * successful load marks the format and unit id as ready, and a show uses that mark up. Banners and
 * medium rectangles go through CreateView and ShowView, and have to be created before they can be
 * shown. What the game has set and what is ready live in an engine service, while the events are
 * static and shared by the whole process. Callbacks capture the format and unit id by value,
 * because replies arrive after the call has returned.
 */
#include "platform/ads/MaxSdk.h"

#include <set>

#include "engine/core/Log.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::max {

using ads::AdFormat;
using ads::AdNetworkSim;
using ads::Network;

namespace {

// Per-run state kept beside the shared simulation.
struct MaxState : engine::EngineService {
    explicit MaxState(engine::Engine&) {}
    static MaxState& Get() { return engine::Engine::Current().Service<MaxState>(); }
    bool hasKey = false;
    bool consent = false;
    std::string userId;
    bool debugger = false;
    bool creativeDebugger = true;
    // Loaded ads not yet shown, keyed by format and unit id together, so one id used for two
    // formats is tracked separately. Being a set, it records two loads of the same unit as one
    // ready ad, good for one show.
    std::set<std::pair<int, std::string>> ready;
    std::map<std::string, BannerPosition> views;
    // Unit ids of the banner and medium-rectangle views that exist now. CreateView adds to it and
    // the destroy calls remove from it; load replies and ShowView check it first.
    std::set<std::string> created;
    // Keyed by unit id, a slash and the parameter name in one string.
    std::map<std::string, std::string> extras;
    std::map<std::string, engine::Color> backgrounds;
};

// Returns a reference to the static events, looked up again at each raise, so a handler added
// between the request and the reply is still called. Formats without a case of their own fall to
// Banner.
FormatEvents& EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return MaxSdkCallbacks::AppOpen;
        case AdFormat::Interstitial: return MaxSdkCallbacks::Interstitial;
        case AdFormat::Rewarded: return MaxSdkCallbacks::Rewarded;
        case AdFormat::MediumRectangle: return MaxSdkCallbacks::MRec;
        default: return MaxSdkCallbacks::Banner;
    }
}

const char* FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::MediumRectangle: return "MREC";
        default: return "BANNER";
    }
}

// Builds a fresh info for each event. Inside the struct AdFormat is a text field, so the enum is
// turned into its label here. Revenue stays 0 except for the paid events, which pass an amount.
AdInfo InfoFor(const std::string& unitId, AdFormat format, double revenue = 0.0, const std::string& placement = "") {
    AdInfo info;
    info.AdUnitIdentifier = unitId;
    info.AdFormat = FormatLabel(format);
    info.Revenue = revenue;
    info.Placement = placement;
    return info;
}

void Load(AdFormat format, const std::string& unitId) {
    AdNetworkSim::Get().Load(Network::Max, format, [format, unitId](bool ok, const std::string& error) {
        if (!ok) return EventsOf(format).OnAdLoadFailedEvent.Raise(unitId, ErrorInfo{204, error});
        // Mark the ad ready before raising the event: a handler that shows the ad straight from
        // the loaded event would otherwise be told it is not ready.
        MaxState::Get().ready.insert({static_cast<int>(format), unitId});
        EventsOf(format).OnAdLoadedEvent.Raise(unitId, InfoFor(unitId, format));
    });
}

bool Ready(AdFormat format, const std::string& unitId) {
    return MaxState::Get().ready.count({static_cast<int>(format), unitId}) > 0;
}

// Shows a loaded full-screen ad once. A unit that is not ready gets its display-failed event
// immediately, inside this call, with code -1; a failure reported by the simulation carries -23
// and the simulation's own text.
void Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    auto& events = EventsOf(format);
    if (!Ready(format, unitId)) {
        // The real SDK logs and raises nothing useful here; a display failure is the honest answer.
        events.OnAdDisplayFailedEvent.Raise(unitId, ErrorInfo{-1, "Ad not ready"}, InfoFor(unitId, format));
        return;
    }
    // The mark goes before the show is attempted, so a show that then fails has also used up the
    // load and the game must load again.
    MaxState::Get().ready.erase({static_cast<int>(format), unitId});
    ads::ShowHandlers h;
    h.displayed = [format, unitId, placement] { EventsOf(format).OnAdDisplayedEvent.Raise(unitId, InfoFor(unitId, format, 0, placement)); };
    h.failedToShow = [format, unitId](const std::string& error) {
        EventsOf(format).OnAdDisplayFailedEvent.Raise(unitId, ErrorInfo{-23, error}, InfoFor(unitId, format));
    };
    h.paid = [format, unitId, placement](long long micros, const std::string&) {
        // The simulation reports millionths of a currency unit and the MAX event carries whole
        // units: 12000 micros become 0.012.
        EventsOf(format).OnAdRevenuePaidEvent.Raise(unitId, InfoFor(unitId, format, micros / 1e6, placement));
    };
    h.clicked = [format, unitId] { EventsOf(format).OnAdClickedEvent.Raise(unitId, InfoFor(unitId, format)); };
    // Set for every format; the simulation calls it only for rewarded ones, before the closed
    // handler.
    h.rewarded = [format, unitId] { EventsOf(format).OnAdReceivedRewardEvent.Raise(unitId, Reward{}, InfoFor(unitId, format)); };
    h.closed = [format, unitId] { EventsOf(format).OnAdHiddenEvent.Raise(unitId, InfoFor(unitId, format)); };
    AdNetworkSim::Get().ShowFullScreen(Network::Max, format, std::move(h));
}

// Registers the view and requests its ad at once. Creating the same unit again overwrites the
// position and starts another load.
void CreateView(AdFormat format, const std::string& unitId, BannerPosition position) {
    auto& state = MaxState::Get();
    state.views[unitId] = position;
    state.created.insert(unitId);
    // Views load as they are created, as the SDK's auto-refreshing views do.
    AdNetworkSim::Get().Load(Network::Max, format, [format, unitId](bool ok, const std::string& error) {
        // The view may have been destroyed while the load was under way; its reply is then dropped
        // with no event, neither loaded nor failed.
        if (!MaxState::Get().created.count(unitId)) return;
        if (!ok) return EventsOf(format).OnAdLoadFailedEvent.Raise(unitId, ErrorInfo{204, error});
        MaxState::Get().ready.insert({static_cast<int>(format), unitId});
        EventsOf(format).OnAdLoadedEvent.Raise(unitId, InfoFor(unitId, format));
    });
}

// Ignores a unit that was never created or has been destroyed. It does not wait for the load, and
// only revenue and clicks are reported back.
void ShowView(AdFormat format, const std::string& unitId) {
    if (!MaxState::Get().created.count(unitId)) return;
    ads::ShowHandlers h;
    h.paid = [format, unitId](long long micros, const std::string&) {
        EventsOf(format).OnAdRevenuePaidEvent.Raise(unitId, InfoFor(unitId, format, micros / 1e6));
    };
    h.clicked = [format, unitId] { EventsOf(format).OnAdClickedEvent.Raise(unitId, InfoFor(unitId, format)); };
    // The simulation keeps view state per network and format, not per unit id, which is why the
    // hide calls below pass only the format.
    AdNetworkSim::Get().ShowView(Network::Max, format, std::move(h));
}

}  // namespace

// Only whether a key was given is kept, not the key; an empty string counts as none.
void MaxSdk::SetSdkKey(const std::string& key) { MaxState::Get().hasKey = !key.empty(); }

void MaxSdk::InitializeSdk() {
    // A missing key only causes a warning and initialisation goes on, so set the key first to
    // avoid it.
    if (!MaxState::Get().hasKey) engine::Debug::LogWarning("[max] initialising without an SDK key");
    // The event is raised once per request, so calling this twice raises it twice.
    AdNetworkSim::Get().Initialize(Network::Max, [] { MaxSdkCallbacks::OnSdkInitializedEvent.Raise(SdkConfiguration{}); });
}

bool MaxSdk::IsInitialized() { return AdNetworkSim::Get().initialized(Network::Max); }
void MaxSdk::SetHasUserConsent(bool consent) { MaxState::Get().consent = consent; }
void MaxSdk::SetUserId(const std::string& userId) { MaxState::Get().userId = userId; }
bool MaxSdk::HasUserConsent() { return MaxState::Get().consent; }
std::string MaxSdk::UserId() { return MaxState::Get().userId; }
void MaxSdk::ShowMediationDebugger() {
    MaxState::Get().debugger = true;
    engine::Debug::Log("[max] mediation debugger opened (test mode)");
}
void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) { MaxState::Get().creativeDebugger = enabled; }
// Same value as HasUserConsent; the two names differ only in the case of the first letter.
bool MaxSdk::hasUserConsent() { return MaxState::Get().consent; }
bool MaxSdk::mediationDebuggerShown() { return MaxState::Get().debugger; }

void MaxSdk::LoadAppOpenAd(const std::string& unitId) { Load(AdFormat::AppOpen, unitId); }
bool MaxSdk::IsAppOpenAdReady(const std::string& unitId) { return Ready(AdFormat::AppOpen, unitId); }
void MaxSdk::ShowAppOpenAd(const std::string& unitId, const std::string& placement) { Show(AdFormat::AppOpen, unitId, placement); }
void MaxSdk::LoadInterstitial(const std::string& unitId) { Load(AdFormat::Interstitial, unitId); }
bool MaxSdk::IsInterstitialReady(const std::string& unitId) { return Ready(AdFormat::Interstitial, unitId); }
void MaxSdk::ShowInterstitial(const std::string& unitId, const std::string& placement) {
    Show(AdFormat::Interstitial, unitId, placement);
}
void MaxSdk::LoadRewardedAd(const std::string& unitId) { Load(AdFormat::Rewarded, unitId); }
bool MaxSdk::IsRewardedAdReady(const std::string& unitId) { return Ready(AdFormat::Rewarded, unitId); }
void MaxSdk::ShowRewardedAd(const std::string& unitId, const std::string& placement) { Show(AdFormat::Rewarded, unitId, placement); }

void MaxSdk::CreateBanner(const std::string& unitId, BannerPosition position) { CreateView(AdFormat::Banner, unitId, position); }
void MaxSdk::SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) {
    // For unit "u1" and key "mode" the entry is "u1/mode"; setting it again replaces the value.
    // bannerExtra must build the key the same way.
    MaxState::Get().extras[unitId + "/" + key] = value;
}
std::string MaxSdk::bannerExtra(const std::string& unitId, const std::string& key) {
    const auto& extras = MaxState::Get().extras;
    // Uses find rather than indexing so that a read adds no entry. An unset parameter and one set
    // to an empty value both read as an empty string.
    const auto it = extras.find(unitId + "/" + key);
    return it == extras.end() ? std::string() : it->second;
}
bool MaxSdk::viewCreated(const std::string& unitId) { return MaxState::Get().created.count(unitId) > 0; }
void MaxSdk::SetBannerBackgroundColor(const std::string& unitId, const engine::Color& color) {
    MaxState::Get().backgrounds[unitId] = color;
}
engine::Color MaxSdk::bannerBackground(const std::string& unitId) {
    const auto& backgrounds = MaxState::Get().backgrounds;
    const auto it = backgrounds.find(unitId);
    return it == backgrounds.end() ? engine::Color(0, 0, 0, 1) : it->second;
}
void MaxSdk::ShowBanner(const std::string& unitId) { ShowView(AdFormat::Banner, unitId); }
void MaxSdk::HideBanner(const std::string&) { AdNetworkSim::Get().HideView(Network::Max, AdFormat::Banner); }
void MaxSdk::DestroyBanner(const std::string& unitId) {
    // Removing the id makes a load still under way end silently and later shows do nothing until
    // the banner is created again. Extras and background colour stay stored under the unit id.
    MaxState::Get().created.erase(unitId);
    AdNetworkSim::Get().HideView(Network::Max, AdFormat::Banner);
}
void MaxSdk::CreateMRec(const std::string& unitId, AdViewPosition position) {
    CreateView(AdFormat::MediumRectangle, unitId, position);
}
void MaxSdk::ShowMRec(const std::string& unitId) { ShowView(AdFormat::MediumRectangle, unitId); }
void MaxSdk::HideMRec(const std::string&) { AdNetworkSim::Get().HideView(Network::Max, AdFormat::MediumRectangle); }
void MaxSdk::DestroyMRec(const std::string& unitId) {
    // As for banners, this also silences a load reply that has not arrived yet.
    MaxState::Get().created.erase(unitId);
    AdNetworkSim::Get().HideView(Network::Max, AdFormat::MediumRectangle);
}

}  // namespace platform::max
