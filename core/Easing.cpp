/*
 * Computes eased progress from linear progress, with one plain function per curve and a lookup
 * table that hands them out by type. The functions keep no state, so they can be called in any
 * order. In the polynomial, circular, elastic and back families, InOut doubles k and uses one
 * formula below 1 and another from 1 on, so the halves meet at 0.5. Input is not clamped here;
 * callers keep k within [0, 1].
 */
#include "core/Easing.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kElasticPeriod = 0.4f;
// A quarter period, 0.1, puts the sine at -1 when its argument k is 0, which makes the elastic
// halves meet at 0.5.
constexpr float kElasticShift = kElasticPeriod / 4.0f;  // amplitude 1
}  // namespace

float Easing::Quadratic::In(float k) { return k * k; }
float Easing::Quadratic::Out(float k) { return k * (2.0f - k); }
// For k = 0.25 the first half gives 0.5 * 0.5 * 0.5 = 0.125; for k = 0.75 the second gives 0.875.
float Easing::Quadratic::InOut(float k) {
    k *= 2.0f;
    if (k < 1.0f) return 0.5f * k * k;
    k -= 1.0f;
    return -0.5f * (k * (k - 2.0f) - 1.0f);
}

float Easing::Cubic::In(float k) { return k * k * k; }
float Easing::Cubic::Out(float k) {
    k -= 1.0f;
    return k * k * k + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    k *= 2.0f;
    if (k < 1.0f) return 0.5f * k * k * k;
    // Shifts the second half to [-1, 0], so the cube rises to 0 at the end: k = 0.75 becomes -0.5
    // and yields 0.9375.
    k -= 2.0f;
    return 0.5f * (k * k * k + 2.0f);
}

float Easing::Quartic::In(float k) { return k * k * k * k; }
float Easing::Quartic::Out(float k) {
    k -= 1.0f;
    // An even power loses the sign of the shifted k, so it is subtracted from 1, where the cubic
    // curve adds.
    return 1.0f - k * k * k * k;
}
float Easing::Quartic::InOut(float k) {
    k *= 2.0f;
    if (k < 1.0f) return 0.5f * k * k * k * k;
    k -= 2.0f;
    return -0.5f * (k * k * k * k - 2.0f);
}

float Easing::Sinusoidal::In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
float Easing::Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0f); }
float Easing::Sinusoidal::InOut(float k) { return 0.5f * (1.0f - std::cos(kPi * k)); }

// The power alone gives 1/1024 at k = 0, so the start is pinned to exactly 0; Out pins its end for
// the same reason.
float Easing::Exponential::In(float k) { return k == 0.0f ? 0.0f : std::pow(1024.0f, k - 1.0f); }
float Easing::Exponential::Out(float k) { return k == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k); }
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    k *= 2.0f;
    if (k < 1.0f) return 0.5f * std::pow(1024.0f, k - 1.0f);
    return 0.5f * (-std::pow(2.0f, -10.0f * (k - 1.0f)) + 2.0f);
}

// Needs k within [-1, 1]; beyond that the root's argument is negative and the result is NaN.
float Easing::Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float Easing::Circular::Out(float k) {
    k -= 1.0f;
    return std::sqrt(1.0f - k * k);
}
float Easing::Circular::InOut(float k) {
    k *= 2.0f;
    if (k < 1.0f) return -0.5f * (std::sqrt(1.0f - k * k) - 1.0f);
    k -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - k * k) + 1.0f);
}

float Easing::Elastic::In(float k) {
    // Without this check the formula would start at about -0.001 instead of 0.
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    k -= 1.0f;
    return -(std::pow(2.0f, 10.0f * k) * std::sin((k - kElasticShift) * (2.0f * kPi) / kElasticPeriod));
}
float Easing::Elastic::Out(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * k) * std::sin((k - kElasticShift) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    k *= 2.0f;
    if (k < 1.0f) {
        k -= 1.0f;
        return -0.5f * (std::pow(2.0f, 10.0f * k) * std::sin((k - kElasticShift) * (2.0f * kPi) / kElasticPeriod));
    }
    k -= 1.0f;
    return std::pow(2.0f, -10.0f * k) * std::sin((k - kElasticShift) * (2.0f * kPi) / kElasticPeriod) * 0.5f + 1.0f;
}

// Dips below 0 before rising: k = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float Easing::Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Easing::Back::Out(float k) {
    k -= 1.0f;
    return k * k * ((s + 1.0f) * k + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    k *= 2.0f;
    if (k < 1.0f) return 0.5f * (k * k * ((s2 + 1.0f) * k - s2));
    k -= 2.0f;
    return 0.5f * (k * k * ((s2 + 1.0f) * k + s2) + 2.0f);
}

// Mirrors Out in both time and value, so the small bounces come first.
float Easing::Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
float Easing::Bounce::Out(float k) {
    // This is 2.75 squared, so the first arc reaches exactly 1 at k = 1 / 2.75. Each later arc is
    // centred on its own low point and lifted so that it also meets 1 at its borders: at k = 2 /
    // 2.75 the second gives 0.25 + 0.75.
    constexpr float f = 7.5625f;
    if (k < 1.0f / 2.75f) return f * k * k;
    if (k < 2.0f / 2.75f) {
        k -= 1.5f / 2.75f;
        return f * k * k + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        k -= 2.25f / 2.75f;
        return f * k * k + 0.9375f;
    }
    k -= 2.625f / 2.75f;
    return f * k * k + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) return In(k * 2.0f) * 0.5f;
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}

const std::unordered_map<Easing::Type, Easing::Curve>& Easing::interpolation() {
    // A function-local static is initialised once, even with concurrent first calls, and the
    // returned reference stays valid until program exit.
    static const std::unordered_map<Type, Curve> table = {
        {Type::Linear, &Linear::None},
        {Type::QuadraticIn, &Quadratic::In}, {Type::QuadraticOut, &Quadratic::Out},
        {Type::QuadraticInOut, &Quadratic::InOut},
        {Type::CubicIn, &Cubic::In}, {Type::CubicOut, &Cubic::Out}, {Type::CubicInOut, &Cubic::InOut},
        {Type::QuarticIn, &Quartic::In}, {Type::QuarticOut, &Quartic::Out}, {Type::QuarticInOut, &Quartic::InOut},
        {Type::SinusoidalIn, &Sinusoidal::In}, {Type::SinusoidalOut, &Sinusoidal::Out},
        {Type::SinusoidalInOut, &Sinusoidal::InOut},
        {Type::ExponentialIn, &Exponential::In}, {Type::ExponentialOut, &Exponential::Out},
        {Type::ExponentialInOut, &Exponential::InOut},
        {Type::CircularIn, &Circular::In}, {Type::CircularOut, &Circular::Out},
        {Type::CircularInOut, &Circular::InOut},
        {Type::ElasticIn, &Elastic::In}, {Type::ElasticOut, &Elastic::Out}, {Type::ElasticInOut, &Elastic::InOut},
        {Type::BackIn, &Back::In}, {Type::BackOut, &Back::Out}, {Type::BackInOut, &Back::InOut},
        {Type::BounceIn, &Bounce::In}, {Type::BounceOut, &Bounce::Out}, {Type::BounceInOut, &Bounce::InOut},
    };
    return table;
}
