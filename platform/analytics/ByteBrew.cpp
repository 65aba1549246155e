/*
 * Logs the second service's events and manages its initialisation and remote values. Events go
 * straight to the analytics log whatever the state of the service, while LoadRemoteConfigs
 * requires that initialisation has finished. Both asynchronous steps take a scripted outcome or
 * assume success, then change the shared ByteBrewSdk state from the main-thread queue. Remote
 * values are replaced first and the listeners called afterwards, so a listener can read the new
 * values through GetRemoteConfigForKey.
 */
#include "platform/analytics/ByteBrew.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::bytebrew {

namespace {
// Used both as the service name in the log and as the section name in the remote config, so
// changing it affects both.
constexpr const char* kService = "secondService";

const char* ToString(ProgressionType type) {
    switch (type) {
        case ProgressionType::Started: return "Started";
        case ProgressionType::Completed: return "Completed";
        case ProgressionType::Failed: return "Failed";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Started";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "Interstitial";
        case AdType::Reward: return "Reward";
        case AdType::Banner: return "Banner";
    }
    return "Interstitial";
}

// "a=1;b=two;" -> {"a": "1", "b": "two"}
nlohmann::ordered_json SplitParameters(const std::string& text) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        // Splits at the first "=", so "a=b=c" gives a the value "b=c". A piece without "=" is
        // skipped, and a repeated key keeps its last value.
        if (const auto eq = pair.find('='); eq != std::string::npos) params[pair.substr(0, eq)] = pair.substr(eq + 1);
        // Steps over the semicolon. After a last piece without one, start is past the end and the
        // loop stops.
        start = end + 1;
    }
    return params;
}
}  // namespace

void ByteBrew::InitializeByteBrew() {
    auto& sdk = ByteBrewSdk::Get();
    // Counted before the guard, so repeated and ignored calls are included.
    ++sdk.initRequests;
    if (sdk.initialised || sdk.initialising) return;
    Outcome outcome = sdk.initScript.Take().value_or(Outcome::Success());
    // Leaves before initialising is set, so a later call is free to try again.
    if (outcome.never) return;
    sdk.initialising = true;
    const double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : SdkRuntime::Get().settings.secondService.initSeconds;
    MainThreadQueue::PostToMain(
        [ok = outcome.ok] {
            auto& state = ByteBrewSdk::Get();
            state.initialising = false;
            // On failure both flags end up false, which lets InitializeByteBrew be called again.
            state.initialised = ok;
            if (ok) engine::Debug::Log("[secondservice] initialised");
        },
        delay);
}

bool ByteBrew::IsByteBrewInitialized() { return ByteBrewSdk::Get().initialised; }

void ByteBrew::NewCustomEvent(const std::string& name) { AnalyticsLog::Append(kService, name); }

void ByteBrew::NewCustomEvent(const std::string& name, const std::string& parameters) {
    AnalyticsLog::Append(kService, name, SplitParameters(parameters));
}

void ByteBrew::NewProgressionEvent(ProgressionType type, const std::string& environment, const std::string& stage) {
    AnalyticsLog::Append(kService, "progression",
                         nlohmann::ordered_json{{"type", ToString(type)}, {"environment", environment}, {"stage", stage}});
}

void ByteBrew::TrackAdEvent(AdType type, const std::string& location) {
    AnalyticsLog::Append(kService, "ad", nlohmann::ordered_json{{"type", ToString(type)}, {"location", location}});
}

int ByteBrew::RemoteConfigsUpdated(std::function<void()> listener) {
    auto& sdk = ByteBrewSdk::Get();
    // Ids count up from 1 and are not reused, so removing with an old id cannot hit a newer
    // listener.
    const int id = sdk.nextListener++;
    sdk.listeners[id] = std::move(listener);
    return id;
}

void ByteBrew::RemoveRemoteConfigsListener(int id) { ByteBrewSdk::Get().listeners.erase(id); }

void ByteBrew::LoadRemoteConfigs() {
    auto& sdk = ByteBrewSdk::Get();
    Outcome outcome = sdk.remoteScript.Take().value_or(Outcome::Success());
    if (outcome.never) return;
    // Checked after the script was asked, so a call refused here has already taken its scripted
    // outcome. Listeners are not told of the refusal.
    if (!sdk.initialised ||
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Debug::Log("[secondservice] remote values not loaded: service not ready or offline");
        return;
    }
    MainThreadQueue::PostToMain(
        [ok = outcome.ok] {
            auto& state = ByteBrewSdk::Get();
            if (!ok) return;
            // If the section cannot be read the earlier values stay, but the load still counts and
            // the listeners still run.
            if (auto values = firebase::ReadRemoteSection(kService)) state.remoteValues = std::move(*values);
            ++state.remoteLoads;
            // Iterating over a copy lets a listener add or remove listeners without invalidating
            // the loop. One removed during the round is still called in it.
            auto listeners = state.listeners;
            for (auto& [id, fn] : listeners)
                if (fn) fn();
        },
        outcome.delaySeconds >= 0 ? outcome.delaySeconds : 0.3);
}

bool ByteBrew::HasRemoteConfigs() { return ByteBrewSdk::Get().remoteLoads > 0; }

std::string ByteBrew::GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) {
    const auto& values = ByteBrewSdk::Get().remoteValues;
    const auto it = values.find(key);
    // The default is returned only for an absent key; a value stored as an empty string comes back
    // empty.
    return it == values.end() ? defaultValue : it->second;
}

}  // namespace platform::bytebrew
