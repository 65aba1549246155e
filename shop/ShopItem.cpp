/*
 * Translates between category values and names, and reads numbers out of item ids. Text that does
 * not fit gives an empty optional, so callers decide what a bad id means.
 */
#include "shop/ShopItem.h"

#include <array>

namespace {
// The order must follow the enum's values, because both lookups use the position as the value.
constexpr std::array<std::string_view, 9> kNames = {"MELEE", "PISTOL", "SMG",  "SHOTGUN", "RIFLE",
                                                     "MASK",  "SKIN",   "VEHICLES", "NONE"};
constexpr int kMaxDigits = 6;  // a longer run is not a position any catalogue has
}  // namespace

std::string_view CategoryName(ShopItemMainCategory category) {
    const auto i = static_cast<std::size_t>(category);
    // A negative value becomes a huge unsigned one in the cast and so also ends at "NONE".
    return i < kNames.size() ? kNames[i] : kNames.back();
}

std::optional<ShopItemMainCategory> CategoryFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ShopItemMainCategory>(i);
    return std::nullopt;
}

namespace ShopIds {

std::optional<int> PositionFromDigits(std::string_view id) {
    int value = 0;
    int digits = 0;
    for (char c : id) {
        // Other characters are passed over, so digits need not be adjacent: "A1B2" gives 12.
        if (c < '0' || c > '9') continue;
        // Leading zeros count as digits too. The limit keeps the value at or below 999999, so it
        // cannot overflow.
        if (++digits > kMaxDigits) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (digits == 0) return std::nullopt;
    return value;
}

std::optional<int> DigitAt(std::string_view id, std::size_t position) {
    if (position >= id.size()) return std::nullopt;
    const char c = id[position];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

}  // namespace ShopIds
