#pragma once
// Game statics that belong to one run of the engine (singleton registries, quit flags, a manager's `instance`):
// a new engine (a restart, or the next test in the same process) starts with them at their defaults, just as a
// fresh launch of the game does. Handles to objects of an old run are dead anyway; this also resets plain
// values, so no test resets a static by hand.
#include <cstdint>

namespace engine {

// Identifies the running engine; 0 while none runs. Never reused within a process.
std::uint64_t CurrentRun();

// A value that resets to `State{}` whenever the engine run changes.
template <class State>
class PerRun {
public:
    State& Get() {
        const std::uint64_t run = CurrentRun();
        if (run != run_) {
            state_ = State{};
            run_ = run;
        }
        return state_;
    }

private:
    State state_{};
    std::uint64_t run_ = 0;
};

}  // namespace engine
