#pragma once
// SDK replies reach the game here: every callback an SDK stand-in answers with is posted to this queue and runs
// on the main thread, in the Input phase of a later frame (never the frame it was posted in), so game code sees
// SDK events one frame after they happen, as the real SDKs deliver them through the main-thread dispatcher.
//
// Delays are real seconds (`Time::realtimeAsDouble`): an SDK keeps answering while the game is paused at time
// scale 0. Items run in due order, ties in posting order; an exception in one is logged and the rest still run.
// Posting is guarded by a mutex, because a real SDK would call in from its own threads.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace platform {

class MainThreadQueue : public engine::EngineService {
public:
    explicit MainThreadQueue(engine::Engine& engine);
    ~MainThreadQueue() override;

    void Post(std::function<void()> fn, double delaySeconds = 0.0);
    std::size_t pending() const;

    // Posts on the running engine's queue; nothing happens without an engine.
    static void PostToMain(std::function<void()> fn, double delaySeconds = 0.0);

private:
    struct Item {
        double due;
        int postedFrame;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    void Drain();

    engine::Engine& engine_;
    engine::Engine::HookId hook_ = 0;
    mutable std::mutex mutex_;
    std::vector<Item> items_;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace platform
