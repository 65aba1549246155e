#pragma once
// Stand-in of the remote-configuration SDK.
//
// - Defaults are merged per key (a later SetDefaultsAsync replaces only the keys it names).
// - FetchAsync reads the server's values from `remote-config.json` in the data folder: its "firebase" object,
//   or the whole object when it has neither a "firebase" nor a "secondService" member. String values are taken
//   as they are, any other JSON value as its text. A fetch within `cacheExpirationSeconds` of the last
//   successful one answers from the cache (`remote-config-cache.json`, kept across runs) without reading the
//   file. Offline, or with a damaged file, the fetch fails and the active values stay.
// - ActivateAsync makes the fetched values active; GetValue answers the active value, else the default, else
//   a static empty value.
// Replies come on the main thread after the settings' delays. Test double: `fetchScript`, `activateScript`,
// `defaultsScript` (delays and failures), and `SetServerValues` to replace the file's content.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::firebase {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
enum class LastFetchStatus { Pending, Success, Failure };

struct ConfigValue {
    std::string StringValue;
    ValueSource Source = ValueSource::StaticValue;
    long long LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
};

struct ConfigSettings {
    std::uint64_t FetchTimeoutInMilliseconds = 30000;
    std::uint64_t MinimumFetchIntervalInMilliseconds = 12ull * 3600 * 1000;
};

class FirebaseRemoteConfig : public engine::EngineService {
public:
    explicit FirebaseRemoteConfig(engine::Engine&) {}
    static FirebaseRemoteConfig& DefaultInstance() {
        return engine::Engine::Current().Service<FirebaseRemoteConfig>();
    }

    void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void()> done = {});
    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, std::function<void()> done = {});
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool success)> done = {});
    void ActivateAsync(std::function<void(bool changed)> done = {});
    ConfigValue GetValue(const std::string& key) const;
    LastFetchStatus lastFetchStatus() const { return lastFetchStatus_; }
    const ConfigSettings& settings() const { return settings_; }

    // Test double.
    OutcomeScript defaultsScript;
    OutcomeScript fetchScript;
    OutcomeScript activateScript;
    void SetServerValues(std::map<std::string, std::string> values) { server_ = std::move(values); }
    int fetchesFromServer = 0;

    static constexpr const char* kServerFile = "remote-config.json";
    static constexpr const char* kCacheFile = "remote-config-cache.json";

private:
    std::optional<std::map<std::string, std::string>> ReadServer() const;
    bool CacheFresh(double cacheExpirationSeconds, std::map<std::string, std::string>& cached) const;
    void WriteCache(const std::map<std::string, std::string>& values) const;

    ConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    std::optional<std::map<std::string, std::string>> server_;
    LastFetchStatus lastFetchStatus_ = LastFetchStatus::Pending;
};

// Reads one section of remote-config.json ("firebase" or "secondService") as key -> text; nullopt when the
// file is damaged, empty when it is absent.
std::optional<std::map<std::string, std::string>> ReadRemoteSection(const std::string& section);
// The same, from the file's text.
std::optional<std::map<std::string, std::string>> ParseRemoteSection(std::string_view text, const std::string& section);
// The values of a fetch cache's text when it is younger than `expirySeconds` at `nowUnixSeconds` (a stamp in
// the future is stale); nullopt for a stale or damaged cache.
std::optional<std::map<std::string, std::string>> ParseFetchCache(std::string_view text, double expirySeconds,
                                                                  double nowUnixSeconds);

}  // namespace platform::firebase
