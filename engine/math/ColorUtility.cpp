/*
 * Parses colour text, either a name or # with hex digits, and formats colours back to hex. Both
 * directions go through Color32, so channels have 8-bit precision. The formatters leave out the
 * leading #, which a caller must add before parsing their result again.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must be lower case, because the input is lowered before the comparison. Some values differ
// from the Color constants of the same name: "green" is (0, 128, 0) here, while Color::green has a
// full green channel.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

}  // namespace

// On failure returns false and leaves color untouched. Names ignore case, and surrounding spaces
// are not trimmed.
bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty()) return false;
    if (html.front() != '#') {
        std::string lower(html);
        // The unsigned char cast is needed because tolower is undefined for negative values other
        // than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const NamedColor& named : kNamedColors) {
            if (named.name == lower) {
                color = named.value;
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = html.substr(1);
    const std::size_t n = digits.size();
    // Only these lengths pass, so the indexing in channel stays in bounds.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : digits)
        if (hexDigit(c) < 0) return false;
    const bool shortForm = n <= 4;
    const auto channel = [&](std::size_t i) -> std::uint8_t {
        // Multiplying by 17 doubles the digit: 8 becomes 0x88, or 136, so "#F80" reads as (255,
        // 136, 0).
        if (shortForm) return static_cast<std::uint8_t>(hexDigit(digits[i]) * 17);
        return static_cast<std::uint8_t>(hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]));
    };
    const bool hasAlpha = n == 4 || n == 8;
    // Without alpha digits the colour is opaque.
    color = Color32{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : std::uint8_t{255}};
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // The conversion clamps and rounds, so each channel prints as exactly two digits.
    const Color32 c = color;
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c = color;
    // Eight digits and the terminator take 9 bytes.
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace engine
