/*
 * Draws random numbers from one process-wide generator and maps its 32-bit outputs to integers,
 * floats, points, rotations and colours. All results come through nextBits, so each draw moves the
 * shared stream and the order of calls decides what later callers get. InitState restarts the
 * stream from a seed.
 */
#include "engine/core/Random.h"

#include <cstdint>
#include <random>

namespace engine {

namespace {

struct Stream {
    std::mt19937 engine{0u};
    int seed = 0;
};

Stream& stream() {
    static Stream s;
    return s;
}

std::uint32_t nextBits() { return static_cast<std::uint32_t>(stream().engine()); }

}  // namespace

void Random::InitState(int seed) {
    stream().seed = seed;
    stream().engine.seed(static_cast<std::uint32_t>(seed));
}

int Random::seed() { return stream().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the stream does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, since the distance between two ints may not fit in an int. For a
    // span of 10 the limit below is 4294967290, so the top six outputs are redrawn.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver of the 32-bit range so every value is equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t bits = nextBits();
    while (bits >= limit) bits = nextBits();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float result = minInclusive + (maxInclusive - minInclusive) * value();
    // Float rounding may land a hair outside; the contract is the closed range.
    return Mathf::Clamp(result, Mathf::Min(minInclusive, maxInclusive), Mathf::Max(minInclusive, maxInclusive));
}

float Random::value() { return static_cast<float>(static_cast<double>(nextBits()) / 4294967295.0); }

Vector3 Random::onUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    const float height = Range(-1.0f, 1.0f);
    const float longitude = value() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - height * height));
    return {ring * std::cos(longitude), height, ring * std::sin(longitude)};
}

// Volume grows with the cube of the radius, so without the cube root points would crowd at the
// centre; a draw of 0.125 gives radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Separate statements fix the order of the three draws; as call arguments, their order would
    // be left to the compiler.
    const float ex = Range(0.0f, 360.0f);
    const float ey = Range(0.0f, 360.0f);
    const float ez = Range(0.0f, 360.0f);
    return Quaternion::Euler(ex, ey, ez);
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: three uniforms give a uniformly distributed unit quaternion.
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // Four draws are used even where a range is a single value, as with the default alpha, so
    // narrowing a range does not shift later numbers.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(h, s, v);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

}  // namespace engine
