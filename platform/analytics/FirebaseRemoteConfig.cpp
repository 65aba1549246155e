/*
 * Serves configuration values from three maps: defaults, fetched and active. A fetch fills the
 * fetched map from a fresh cache or else from the server values, activation copies it over the
 * active map, and GetValue reads active before default. Fetched values therefore stay invisible
 * until ActivateAsync has replied. The work of each step runs inside its queued main-thread reply,
 * not in the call that asks for it.
 */
#include "platform/analytics/FirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/math/Saturate.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonDocument.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::firebase {

namespace {
std::string DataFile(const char* name) {
    return engine::Path::Combine(engine::Application::persistentDataPath(), name);
}

double NowUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

double DelayOf(const Outcome& outcome, double fallback) {
    // A negative delay means none was given; 0 is a real delay and is kept.
    return outcome.delaySeconds >= 0 ? outcome.delaySeconds : fallback;
}
}  // namespace

long long ConfigValue::LongValue() const {
    try {
        // Going through double accepts text such as "1e3" as 1000, but whole numbers beyond 2^53
        // can lose their last digits.
        return engine::math::SaturatingCast<long long>(std::stod(StringValue));
    } catch (...) {
        // Empty or non-numeric text makes std::stod throw, as does a number outside the range of
        // double.
        return 0;
    }
}

double ConfigValue::DoubleValue() const {
    try {
        // std::stod stops at the first character it cannot use, so "2.5s" reads as 2.5.
        return std::stod(StringValue);
    } catch (...) {
        return 0.0;
    }
}

bool ConfigValue::BooleanValue() const {
    const std::string v = Lower(StringValue);
    // Case does not matter, but surrounding spaces do: " true" is false, as is any text not listed
    // here.
    return v == "true" || v == "1" || v == "yes" || v == "on";
}

std::optional<std::map<std::string, std::string>> ReadRemoteSection(const std::string& section) {
    const auto text = engine::File::ReadAllText(DataFile(FirebaseRemoteConfig::kServerFile));
    // An absent file counts as a server with no values, so the fetch succeeds with an empty map.
    if (!text) return std::map<std::string, std::string>{};
    return ParseRemoteSection(*text, section);
}

std::optional<std::map<std::string, std::string>> ParseRemoteSection(std::string_view text, const std::string& section) {
    std::map<std::string, std::string> values;
    const auto parsed = engine::json::ParseDocument(text);
    const nlohmann::json& doc = parsed.document;
    if (!parsed.ok() || !doc.is_object()) {
        engine::Debug::LogError(std::string("[remoteconfig] ") + FirebaseRemoteConfig::kServerFile + " " +
                                (parsed.ok() ? std::string("is not an object") : parsed.problem) +
                                "; the server answers nothing");
        return std::nullopt;
    }
    // One known member is enough to make the file sectioned. With {"secondService":{...}} a
    // request for "firebase" gets an empty map, not the whole object.
    const bool sectioned = doc.contains("firebase") || doc.contains("secondService");
    const nlohmann::json* source = &doc;
    if (sectioned) {
        const auto it = doc.find(section);
        if (it == doc.end() || !it->is_object()) return values;
        // Points into the parsed document, which must stay alive until the loop below is done.
        source = &*it;
    } else if (section != "firebase") {
        // A flat file belongs to "firebase" alone: {"a":1} gives a = "1" for that section and
        // nothing for another.
        return values;
    }
    for (const auto& [key, value] : source->items())
        values[key] = value.is_string() ? value.get<std::string>() : engine::json::DumpSafe(value);
    return values;
}

std::optional<std::map<std::string, std::string>> ParseFetchCache(std::string_view text, double expirySeconds,
                                                                  double nowUnixSeconds) {
    const auto doc = engine::json::ParseDocument(text, /*allowComments=*/false).document;
    if (!doc.is_object() || !doc.contains("fetchedAt") || !doc["fetchedAt"].is_number() || !doc.contains("values") ||
        !doc["values"].is_object())
        return std::nullopt;
    // A stamp from the future (a clock set back, a hand-edited file) would otherwise keep the cache for ever.
    const double age = nowUnixSeconds - doc["fetchedAt"].get<double>();
    // The negated test also rejects an age that is not a number. With an expiry of 3600, an age of
    // 3599 is fresh, while 3600 and -5 are stale.
    if (!(age >= 0.0) || age >= expirySeconds) return std::nullopt;
    std::map<std::string, std::string> cached;
    // WriteCache stores strings only, so an entry of another type is skipped without discarding
    // the rest.
    for (const auto& [key, value] : doc["values"].items())
        if (value.is_string()) cached[key] = value.get<std::string>();
    return cached;
}

void FirebaseRemoteConfig::SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void()> done) {
    settings_ = settings;
    if (done) MainThreadQueue::PostToMain(std::move(done));
}

void FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                            std::function<void()> done) {
    Outcome outcome = defaultsScript.Take().value_or(Outcome::Success());
    // Neither the merge nor the callback happens in this case.
    if (outcome.never) return;
    // The defaults are copied into the reply and merged when it runs, so GetValue does not see
    // them before then.
    MainThreadQueue::PostToMain(
        [this, defaults, cb = std::move(done)] {
            for (const auto& [key, value] : defaults) defaults_[key] = value;
            if (cb) cb();
        },
        DelayOf(outcome, 0.0));
}

std::optional<std::map<std::string, std::string>> FirebaseRemoteConfig::ReadServer() const {
    // Values from SetServerValues stand in for the file, but FetchAsync checks the cache first, so
    // a fresh cache still hides them.
    if (server_) return server_;
    return ReadRemoteSection("firebase");
}

bool FirebaseRemoteConfig::CacheFresh(double cacheExpirationSeconds, std::map<std::string, std::string>& cached) const {
    // Zero or less forces a read from the server, whatever the cache holds.
    if (cacheExpirationSeconds <= 0) return false;
    const auto text = engine::File::ReadAllText(DataFile(kCacheFile));
    if (!text) return false;
    auto values = ParseFetchCache(*text, cacheExpirationSeconds, NowUnixSeconds());
    if (!values) return false;
    // The output is touched only on success; on every false return the caller's map stays as it
    // was.
    cached = std::move(*values);
    return true;
}

void FirebaseRemoteConfig::WriteCache(const std::map<std::string, std::string>& values) const {
    const nlohmann::json doc{{"fetchedAt", NowUnixSeconds()}, {"values", values}};
    // A failed write is only logged, and the fetch that called this still succeeds with the values
    // it read.
    if (!engine::File::WriteAllTextAtomic(DataFile(kCacheFile), engine::json::DumpSafe(doc) + "\n"))
        engine::Debug::LogWarning("[remoteconfig] could not write the fetch cache");
}

void FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> done) {
    const auto& behaviour = SdkRuntime::Get().settings.remote;
    auto scripted = fetchScript.Take();
    Outcome outcome = scripted.value_or(behaviour.fetchFails ? Outcome::Failure("fetch failed") : Outcome::Success());
    // Leaves before the status changes, so lastFetchStatus keeps its earlier value.
    if (outcome.never) return;
    lastFetchStatus_ = LastFetchStatus::Pending;
    // Connectivity, cache and server are looked at when the reply runs, so a change during the
    // delay counts.
    MainThreadQueue::PostToMain(
        [this, outcome, cacheExpirationSeconds, cb = std::move(done)] {
            bool ok = outcome.ok;
            std::map<std::string, std::string> values;
            // Tested before the cache, so being offline fails the fetch even when the cache is
            // fresh.
            if (ok && engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
                ok = false;
            // A fresh cache fills values here and skips the block, leaving the counter and the
            // cache's time stamp unchanged.
            if (ok && !CacheFresh(cacheExpirationSeconds, values)) {
                auto server = ReadServer();
                ok = server.has_value();
                if (ok) {
                    ++fetchesFromServer;
                    values = std::move(*server);
                    WriteCache(values);
                }
            }
            // A failed fetch keeps the earlier fetched values, which a later activation can still
            // apply.
            if (ok) {
                fetched_ = std::move(values);
                // Tells a successful but empty fetch from none at all; activating the empty one
                // clears the active values.
                hasFetched_ = true;
            }
            lastFetchStatus_ = ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
            if (cb) cb(ok);
        },
        DelayOf(outcome, behaviour.fetchSeconds));
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    const auto& behaviour = SdkRuntime::Get().settings.remote;
    Outcome outcome = activateScript.Take().value_or(Outcome::Success());
    if (outcome.never) return;
    MainThreadQueue::PostToMain(
        [this, cb = std::move(done)] {
            // The comparison must come before the copy below, which makes both maps equal.
            // Activating the same fetch twice reports false the second time.
            const bool changed = hasFetched_ && fetched_ != active_;
            if (hasFetched_) active_ = fetched_;
            if (cb) cb(changed);
        },
        DelayOf(outcome, behaviour.activateSeconds));
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    // An active value hides the default even when its text is empty.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

}  // namespace platform::firebase
