#pragma once
// The wall clock the monetization layer reads for session dates, the time of day and ad gaps. Tests stop it at a
// time point to play a run days later; headless runs make it start at launch and advance with the fixed frames.
// The setting lasts one engine run; none means the system clock.
#include <chrono>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

struct LayerClock {
    using TimePoint = std::chrono::system_clock::time_point;
    // A clock stopped at `now` until set again.
    static void Set(TimePoint now) { Setting() = {now, false}; }
    // A clock that starts at `start` and runs with the engine's real time (fixed frames when headless).
    static void FollowFrames(TimePoint start) { Setting() = {start, true}; }
    static TimePoint Now() {
        const auto& s = Setting();
        if (!s.origin) return std::chrono::system_clock::now();
        if (!s.followFrames) return *s.origin;
        return *s.origin + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(engine::Time::realtimeAsDouble()));
    }

private:
    struct State {
        std::optional<TimePoint> origin;
        bool followFrames = false;
    };
    static State& Setting() {
        static engine::PerRun<State> state;
        return state.Get();
    }
};
