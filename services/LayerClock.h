#pragma once
// The wall clock the monetization layer reads for session dates, the time of day and ad gaps. Tests replace
// `now` to play a run days later; an empty function means the system clock.
#include <chrono>
#include <functional>

struct LayerClock {
    using TimePoint = std::chrono::system_clock::time_point;
    static inline std::function<TimePoint()> now;
    static TimePoint Now() { return now ? now() : std::chrono::system_clock::now(); }
};
