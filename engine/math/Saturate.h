#pragma once
// Number conversions that cannot overflow: a value out of the target's range becomes its nearest limit, NaN
// becomes 0. Casting an out-of-range floating value to an integer (or a huge double to float) is undefined in
// C++, and values read from files or the command line can be anything.
#include <cmath>
#include <concepts>
#include <limits>

namespace engine::math {

template <std::integral T>
constexpr T SaturatingCast(double value) {
    if (std::isnan(value)) return T{0};
    // The limits as doubles: max() of a 64-bit type rounds up, so compare with >= against it.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= lo) return std::numeric_limits<T>::min();
    if (value >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// Whole-number addition that stops at the limit instead of wrapping (counters that must never go backwards).
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b > T{0} ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

constexpr float SaturatingFloat(double value) {
    constexpr double hi = static_cast<double>(std::numeric_limits<float>::max());
    if (std::isnan(value)) return 0.0f;
    if (value > hi) return std::numeric_limits<float>::max();
    if (value < -hi) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

}  // namespace engine::math
