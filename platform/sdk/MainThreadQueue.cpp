/*
 * Collects callbacks under a lock and runs the ready ones from a hook in the engine's Input phase.
 * Each item carries its due time, the frame it was posted in and a sequence number, which together
 * decide when and in what order it runs.
 */
#include "platform/sdk/MainThreadQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

MainThreadQueue::MainThreadQueue(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(engine::FramePhase::Input, [this] { Drain(); });
}

// The hook captures `this`, so it must be gone before the queue is.
MainThreadQueue::~MainThreadQueue() { engine_.RemoveHook(hook_); }

void MainThreadQueue::Post(std::function<void()> fn, double delaySeconds) {
    // An empty function would throw when called, so it is dropped here.
    if (!fn) return;
    std::lock_guard<std::mutex> guard(mutex_);
    items_.push_back({engine::Time::realtimeAsDouble() + std::max(0.0, delaySeconds), engine::Time::frameCount(),
                      nextSeq_++, std::move(fn)});
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return items_.size();
}

void MainThreadQueue::PostToMain(std::function<void()> fn, double delaySeconds) {
    if (!engine::Engine::Exists()) return;
    engine::Engine::Current().Service<MainThreadQueue>().Post(std::move(fn), delaySeconds);
}

void MainThreadQueue::Drain() {
    const double now = engine::Time::realtimeAsDouble() + 1e-9;
    const int frame = engine::Time::frameCount();
    // Ready items are moved out and run after the lock is released: a callback that posts again
    // would otherwise lock the same mutex twice.
    std::vector<Item> due;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Waiting items stay in front and ready ones go to the tail. An item posted in frame 10
        // without delay fails the frame test in frame 10 and can pass in frame 11.
        auto split = std::stable_partition(items_.begin(), items_.end(), [&](const Item& item) {
            return !(item.postedFrame < frame && item.due <= now);
        });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
        items_.erase(split, items_.end());
    }
    // The sequence number is unique, so equal due times still have a fixed order although
    // `std::sort` is not stable.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& item : due) {
        try {
            item.fn();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[sdk] SDK callback failed: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("[sdk] SDK callback failed with an unknown error");
        }
    }
}

}  // namespace platform
