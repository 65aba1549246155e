#pragma once
// The test double of every SDK stand-in: tests queue the outcomes (and delays) of the next calls of one kind;
// a call with nothing queued falls back to the stand-in's local behaviour (the settings file's rates).
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct Outcome {
    bool ok = true;
    // Real seconds until the SDK answers; negative: use the local behaviour's delay.
    double delaySeconds = -1.0;
    std::string error;
    // A reply that never comes (a hung SDK).
    bool never = false;

    static Outcome Success(double delay = -1.0) { return {true, delay, {}, false}; }
    static Outcome Failure(std::string error, double delay = -1.0) { return {false, delay, std::move(error), false}; }
    static Outcome Silence() { return {false, -1.0, {}, true}; }
};

class OutcomeScript {
public:
    void Push(Outcome outcome) { queue_.push_back(std::move(outcome)); }
    std::optional<Outcome> Take() {
        if (queue_.empty()) return std::nullopt;
        Outcome next = std::move(queue_.front());
        queue_.pop_front();
        return next;
    }
    void Clear() { queue_.clear(); }
    bool empty() const { return queue_.empty(); }

private:
    std::deque<Outcome> queue_;
};

}  // namespace platform
