#pragma once
// The wall clock the monetization layer reads for session dates, the time of day and ad gaps. Tests replace
// it to play a run days later, and headless runs make it follow the fixed frames; the replacement lasts one
// engine run, and none means the system clock.
#include <chrono>
#include <functional>

#include "engine/core/PerRun.h"

struct LayerClock {
    using TimePoint = std::chrono::system_clock::time_point;
    static void Set(std::function<TimePoint()> now) { Replacement() = std::move(now); }
    static TimePoint Now() {
        const auto& now = Replacement();
        return now ? now() : std::chrono::system_clock::now();
    }

private:
    static std::function<TimePoint()>& Replacement() {
        static engine::PerRun<std::function<TimePoint()>> replacement;
        return replacement.Get();
    }
};
