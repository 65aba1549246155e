/*
 * Checks colour parsing, hex output, byte conversion, arithmetic and HSV conversion. Float
 * channels may leave the 0 to 1 range during arithmetic and are clamped only on conversion to
 * bytes. Parsing reports success through its return value and writes the out-parameter only when
 * it succeeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "MathTestUtil.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

namespace {

TEST(ColorUtility, ParsesHtmlHexAndNames) {
    struct Case {
        std::string html;
        Color expected;
    };
    // Short forms double each digit, so #f008 reads as ff 00 00 88. Without alpha digits the
    // result is opaque, and names match in any case.
    const Case cases[] = {
        {"#FF0000", Color::red},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#F00", Color::red},
        {"#f008", {1, 0, 0, 0x88 / 255.0f}},
        {"#336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"red", Color::red},
        {"Teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        Color parsed;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.html, parsed)) << c.html;
        EXPECT_EQ(parsed, c.expected) << c.html;
    }
}

TEST(ColorUtility, RejectsMalformedStringsAndLeavesColourAlone) {
    // Covers a missing hash, non-hex digits and wrong lengths. The last entry has six characters
    // after the hash, so a length check alone would let its space through.
    const char* bad[] = {"", "#", "#GG0000", "FF0000", "#12345", "#1234567", "#FF00001", "notacolour", "# FF000"};
    for (const char* html : bad) {
        Color untouched = Color::magenta;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(html, untouched)) << html;
        EXPECT_EQ(untouched, Color::magenta) << html;
    }
}

TEST(ColorUtility, WritesUpperCaseHex) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({0, 0, 1, 0.2f}), "0000FF33");
    Color parsed;
    // These channels are the whole bytes 51, 102, 153 and 204, so the trip through hex loses
    // nothing to rounding.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.8f}), parsed));
    EXPECT_EQ(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, Color32ClampsAndRounds) {
    EXPECT_EQ(Color32(Color{1, 0.5f, 0, 1}), Color32(255, 128, 0, 255));
    // Out-of-range channels clamp to 255 and 0; 63.75 rounds to 64 and 25.5 to 26.
    EXPECT_EQ(Color32(Color{2, -1, 0.25f, 0.1f}), Color32(255, 0, 64, 26));
    EXPECT_EQ(Color(Color32{255, 0, 51, 255}), Color(1, 0, 0.2f, 1));
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    // Alpha adds up as well, 1 + 1 = 2, and the sum is not clamped.
    EXPECT_EQ(Color::red + Color::blue, Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::gray, Color::grey);
    EXPECT_EQ(Color(), Color::clear);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(Color, HsvRoundTrips) {
    // Gray has no saturation and therefore no defined hue, yet it must still convert back to
    // itself.
    const Color colours[] = {Color::red, Color::cyan, {0.2f, 0.7f, 0.4f, 1}, {0.9f, 0.1f, 0.6f, 1}, Color::gray};
    for (const Color& c : colours) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << h << " " << s << " " << v;
    }
    // Hue runs over 0 to 1 rather than degrees, so a third of the circle is green.
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green);
}

}  // namespace
