#pragma once
// The store and web links the menus open (rating page, more games, privacy policy). The addresses are
// settings, read once from the asset "settings/links" ({"rateUs": "...", "moreGames": "...",
// "privacyPolicy": "...", "termsOfUse": "..."}); a missing or malformed file is logged and leaves every link
// empty.
//
// `Open` logs the request and hands the address to the desktop's URL opener only when the key is one of these
// settings and its address is not empty, so no other text ever reaches the opener.
#include <string>
#include <string_view>

class StoreLinks {
public:
    StoreLinks() = delete;

    static constexpr const char* kRateUs = "rateUs";
    static constexpr const char* kMoreGames = "moreGames";
    static constexpr const char* kPrivacyPolicy = "privacyPolicy";
    static constexpr const char* kTermsOfUse = "termsOfUse";

    // The address set for `key`; "" for an unknown key or an unset link.
    static std::string Address(std::string_view key);
    // True when an address was handed to the opener.
    static bool Open(std::string_view key);
    // Reads the settings again on next use (tests, or after the asset root changed).
    static void Reload();
};
