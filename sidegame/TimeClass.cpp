#include "sidegame/TimeClass.h"

#include <cmath>

namespace {

std::string TwoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Nearest whole number, ties to even, whatever rounding mode the process was left in.
double RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

TimeClass TimeClass::FromSeconds(double remaining) {
    if (!(remaining > 0.0)) remaining = 0.0;  // also NaN
    long minutes = static_cast<long>(std::floor(remaining / 60.0));
    long seconds = static_cast<long>(RoundHalfEven(remaining - static_cast<double>(minutes) * 60.0));
    if (seconds >= 60) {
        minutes += seconds / 60;
        seconds %= 60;
    }
    return {TwoDigits(minutes), TwoDigits(seconds)};
}
