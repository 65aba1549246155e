/*
 * Converts float colours to bytes and between RGB and HSV. Hue runs from 0 to 1 around the circle,
 * split into six sectors that both directions share.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

// Clamping first keeps the cast in range: 0.25 gives 63.75, so 64, and 1.5 gives 255.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap covers a wrapped hue that rounds up to 6. Hue 0.25 becomes 1.5: sector 1, f 0.5,
    // giving (0.5, 1, 0) at full saturation and value.
    const int sector = Mathf::Min(static_cast<int>(h), 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxC = rgb.maxColorComponent();
    const float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, so 0 is reported and the division below is avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue = 0.0f;
    if (maxC == rgb.r) hue = (rgb.g - rgb.b) / delta;
    else if (maxC == rgb.g) hue = 2.0f + (rgb.b - rgb.r) / delta;
    else hue = 4.0f + (rgb.r - rgb.g) / delta;
    // Wraps negative hues: (1, 0, 0.5) gives -0.5 / 6, which becomes about 0.917.
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

}  // namespace engine
