#pragma once
// The whole "AdsConfig" document: one entry per member, in declaration order. A member absent from the text
// reads as an entry with every default; a member that is JSON null holds no entry (lookups answer none for it
// and the network derivation skips it).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/Placeholder.h"

struct Root {
    std::optional<Placeholder> Default = Placeholder{};
    std::optional<Placeholder> Menu = Placeholder{};
    std::optional<Placeholder> Selection = Placeholder{};
    std::optional<Placeholder> Selection1 = Placeholder{};
    std::optional<Placeholder> LevelComplete = Placeholder{};
    std::optional<Placeholder> LevelFailed = Placeholder{};
    std::optional<Placeholder> GamePlay = Placeholder{};
    std::optional<Placeholder> GamePlay1 = Placeholder{};
    std::optional<Placeholder> AdBreak = Placeholder{};
    std::optional<Placeholder> Revive = Placeholder{};
    std::optional<Placeholder> Reward = Placeholder{};
    std::optional<Placeholder> SkipLevel = Placeholder{};
    std::optional<Placeholder> Shop = Placeholder{};
    std::optional<Placeholder> BannerAds = Placeholder{};
    std::optional<Placeholder> OpenAds = Placeholder{};
    std::optional<Placeholder> RVInters = Placeholder{};
    std::optional<Placeholder> Configs = Placeholder{};

    static constexpr int kMemberCount = 17;
    // The members in declaration order, with their names.
    std::array<const std::optional<Placeholder>*, kMemberCount> Members() const;
    std::array<std::optional<Placeholder>*, kMemberCount> Members();
    static constexpr std::array<std::string_view, kMemberCount> kMemberNames{
        "Default", "Menu",      "Selection", "Selection1", "LevelComplete", "LevelFailed",
        "GamePlay", "GamePlay1", "AdBreak",  "Revive",     "Reward",        "SkipLevel",
        "Shop",    "BannerAds", "OpenAds",   "RVInters",   "Configs"};
};

void ReadJson(const nlohmann::json& j, Root& root);
// Parses a document; none when the text does not parse or is not a JSON object (the reason goes to `error`).
std::optional<Root> ParseRoot(std::string_view text, std::string* error = nullptr);
