/*
 * Implements the wrapping, easing, rounding and noise helpers. The angle functions use Repeat to
 * reduce a difference to the shorter way round and apply it to the starting angle, so their
 * results can lie outside 0..360. SmoothDamp keeps its state in the caller's currentVelocity,
 * which has to be passed back on the next step. PerlinNoise reads a table that is built on first
 * use and constant afterwards.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

// The result is not wrapped: from 350 to 10 at t = 0.5, delta is Repeat(-340, 360) = 20 and the
// answer is 360.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// A negative maxDelta fails the first test and moves current away from target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // A target within reach is returned as given. Otherwise the step runs on an unwrapped goal:
    // 350 towards 10 by 5 aims at 370 and gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Cubic with zero slope at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate stand-in for exp(-x) on the range a frame produces.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Caps how far ahead the spring may aim. With maxSpeed 10 and smoothTime 0.5, going from 0 to
    // 100 gives change = -5 and a working target of 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // Needs the old velocity, so it must be computed before the next line overwrites it.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Landing past the target snaps to it, so the spring never overshoots.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to its equivalent nearest current, so 350 to 10 is damped towards 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    // floor rounds down, so negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Rises to length, then falls back: t = 4 with length 3 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Exactly 180 stays positive; 10 to 350 gives 340 and becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The second term takes over near zero, where the relative tolerance would shrink to nothing
    // and even 0 against 0 would fail the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // An exact half goes to the even neighbour, also below zero: -2.5 has lower = -3, which is
    // odd, so the result is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Returning here keeps the doubling loop from shifting past the int range.
    if (value >= (1 << 30)) return 1 << 30;
    int upper = 1;
    while (upper < value) upper <<= 1;
    const int lower = upper >> 1;
    return (value - lower) < (upper - value) ? lower : upper;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Saturates at 2^30, the largest power of two an int holds, so larger inputs get a result
    // below themselves.
    if (value > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

namespace {

// Fixed permutation so the noise field is the same on every run and platform.
const std::array<std::uint8_t, 512>& permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        // Shuffles by swapping each entry with one at or below it, so the table stays a
        // permutation of 0..255.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(p[i], p[state % static_cast<std::uint32_t>(i + 1)]);
        }
        // The second copy lets PerlinNoise index up to 255 + 255 + 1 = 511 without wrapping, and
        // makes cell 256 match cell 0.
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

// First and second derivatives are zero at 0 and 1, which hides the seams between noise cells.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the offset (x, y) with one of eight directions picked by the low three bits of
// hash.
float gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Wrap before converting so far-away coordinates never overflow an int.
    const int xi = static_cast<int>(Repeat(fx, 256.0f)) & 255;
    // Repeat can return its upper bound, and the mask folds 256 back to 0.
    const int yi = static_cast<int>(Repeat(fy, 256.0f)) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = fade(dx);
    const float v = fade(dy);
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    // Blends along x on both cell edges, then along y. On a lattice point dx, dy, u and v are all
    // 0, so n is 0 and the result 0.5.
    const float bottom = LerpUnclamped(gradient(aa, dx, dy), gradient(ba, dx - 1.0f, dy), u);
    const float top = LerpUnclamped(gradient(ab, dx, dy - 1.0f), gradient(bb, dx - 1.0f, dy - 1.0f), u);
    const float n = LerpUnclamped(bottom, top, v);  // within [-1, 1] for these gradients
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace engine
