/*
 * Answers the dependency check and records analytics events. The check takes a scripted outcome if
 * one is queued, otherwise the one from the settings, and replies through the main thread queue.
 * LogEvent builds one JSON object from the typed parameters and hands it to AnalyticsLog within
 * the call.
 */
#include "platform/analytics/FirebaseAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsLog.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::firebase {

const char* ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    const auto& behaviour = SdkRuntime::Get().settings.remote;
    Outcome outcome = FirebaseSdk::Get().dependencyScript.Take().value_or(
        behaviour.dependenciesAvailable ? Outcome::Success() : Outcome::Failure("UnavailableOther"));
    // Here onChecked is dropped, so a caller must not rely on a reply coming.
    if (outcome.never) return;
    const double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : behaviour.dependencySeconds;
    MainThreadQueue::PostToMain(
        [ok = outcome.ok, cb = std::move(onChecked)] {
            if (cb) cb(ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        },
        delay);
}

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type; a repeated name overwrites the earlier value.
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    ++FirebaseSdk::Get().eventsLogged;
    AnalyticsLog::Append("firebase", name, params);
}

}  // namespace platform::firebase
