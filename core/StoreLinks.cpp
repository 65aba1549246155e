/*
 * Looks up menu links by key in a settings record that is loaded on first use and kept until
 * Reload drops it. Open goes through Address, which goes through Settings, so the first of these
 * calls triggers the load.
 */
#include "core/StoreLinks.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace {

struct LinkSettings {
    std::string rateUs;
    std::string moreGames;
    std::string privacyPolicy;
    std::string termsOfUse;
};

void ReadJson(const nlohmann::json& j, LinkSettings& links) {
    engine::json::ReadField(j, StoreLinks::kRateUs, links.rateUs);
    engine::json::ReadField(j, StoreLinks::kMoreGames, links.moreGames);
    engine::json::ReadField(j, StoreLinks::kPrivacyPolicy, links.privacyPolicy);
    engine::json::ReadField(j, StoreLinks::kTermsOfUse, links.termsOfUse);
}

// A function-local static is built on first call, so it does not depend on the initialisation
// order of other files.
std::optional<LinkSettings>& Cache() {
    static std::optional<LinkSettings> cache;
    return cache;
}

const LinkSettings& Settings() {
    auto& cache = Cache();
    if (!cache) {
        LinkSettings links;
        if (!engine::Resources::LoadRecord("settings/links", links, [](const nlohmann::json& j, LinkSettings& l) {
                ReadJson(j, l);
            }))
            engine::Debug::LogWarning("[menu] no link settings (settings/links); store and web links open nothing");
        // Stored even when the load failed, so the warning appears once and the asset is not tried
        // again until Reload.
        cache = links;
    }
    return *cache;
}

}  // namespace

// Returns a copy, which stays valid after Reload destroys the cached record.
std::string StoreLinks::Address(std::string_view key) {
    const LinkSettings& links = Settings();
    if (key == kRateUs) return links.rateUs;
    if (key == kMoreGames) return links.moreGames;
    if (key == kPrivacyPolicy) return links.privacyPolicy;
    if (key == kTermsOfUse) return links.termsOfUse;
    return {};
}

bool StoreLinks::Open(std::string_view key) {
    const std::string address = Address(key);
    // An unknown key and an unset link both arrive here as an empty string.
    if (address.empty()) {
        engine::Debug::LogWarning("[menu] link '" + std::string(key) + "' is not a link setting; nothing opened");
        return false;
    }
    engine::Debug::Log("[menu] opening link '" + std::string(key) + "' " + address);
    engine::Application::OpenURL(address);
    return true;
}

void StoreLinks::Reload() { Cache().reset(); }
