/*
 * Maps animation progress t to an eased value that starts at 0 and ends at 1. EaseEvaluate settles
 * both ends first, so the switch handles only what lies between. Several Out curves are their In
 * curve mirrored as 1 - f(1 - t), and the InOut curves join two half-size pieces at t = 0.5, where
 * both give 0.5. Back and elastic curves leave the 0..1 range on the way, so callers must accept
 * values outside it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared. The first rises to 1 at t =
// 1/2.75; the others dip to 0.75, 0.9375 and 0.984375 and meet at 1. At t = 2/2.75 the second
// gives 0.5 × 0.5 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // A quarter period of shift makes the curve end at its peak: at t = 1 the sine is taken at
    // -π/2, so the result is exactly 1 in theory.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period);
}

}  // namespace

float EaseEvaluate(Ease ease, float t) {
    // Exact ends whatever the curve's arithmetic gives there.
    if (t <= 0.0f) return 0.0f;
    // Also keeps t within the range of the Circ curves, whose square roots would give NaN beyond
    // 1.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { const float u = t - 1.0f; return u * u * u + 1.0f; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // u runs from -1 to 0 over the second half: t = 0.5 gives 0.5 × -1 + 1 = 0.5, and t =
            // 0.75 gives 0.5 × -0.125 + 1 = 0.9375.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { const float u = t - 1.0f; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { const float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // Comes down only to 2^-10, about 0.001, near t = 0; the exact 0 is supplied by the check
        // at the top. OutExpo likewise stops just short of 1.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: { const float u = t - 1.0f; return std::sqrt(1.0f - u * u); }
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, 0.3f);
        case Ease::OutElastic: return 1.0f - InElastic(1.0f - t, 0.3f);
        case Ease::InOutElastic:
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, 0.45f);
            return 1.0f - 0.5f * InElastic(2.0f - 2.0f * t, 0.45f);
        // Negative until t reaches kBack / (kBack + 1), about 0.63, with a lowest point near -0.1.
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: { const float u = t - 1.0f; return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f; }
        case Ease::InOutBack: {
            // Halving each piece would also halve the dip, so the constant grows to about 2.595,
            // which keeps the lowest point near -0.1 as in InBack.
            const float s = kBack * 1.525f;
            if (t < 0.5f) { const float u = 2.0f * t; return 0.5f * u * u * ((s + 1.0f) * u - s); }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this takes OutBounce(0.5) = 0.765625 and gives 0.5 × 0.234375, about
            // 0.117.
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only for an ease value that matches no case, which then behaves as linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Looked up by the enum's numeric value, so the order must match the Ease declaration and a
    // new curve needs its name at the same position.
    static const char* const names[] = {
        "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",      "InOutQuad",
        "InCubic",    "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",   "InOutQuart",   "InQuint",
        "OutQuint",   "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",
        "InOutCirc",  "InElastic",  "OutElastic",   "InOutElastic", "InBack",   "OutBack",      "InOutBack",
        "InBounce",   "OutBounce",  "InOutBounce"};
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? names[i] : "?";
}

}  // namespace engine
