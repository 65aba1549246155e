#pragma once
// The growing retry delay of failed loads: 2, 4, 8, 16, 32, then 64 s. The attempt count is never reset.
#include <algorithm>
#include <cmath>

inline double NextRetryDelay(int& retryAttempt) {
    ++retryAttempt;
    return std::pow(2.0, std::min(6, retryAttempt));
}
