/*
 * Declares the scheduler that scripts' coroutines are started in and that the engine's frame
 * drives through Resume. Copying is off because the entries own raw coroutine frames, which must
 * be destroyed exactly once.
 */
#pragma once
// Owns every running coroutine and resumes them at their points of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class CoroutineScheduler {
public:
    enum class Pass { Update, FixedUpdate, EndOfFrame };

    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    CoroutineHandle Start(MonoBehaviour* owner, Coroutine coroutine, std::string name);
    void Stop(CoroutineHandle handle);
    void Stop(MonoBehaviour* owner, const std::string& name);
    void StopAll(MonoBehaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    std::size_t RunningCount() const;

    void Resume(Pass pass);

private:
    // Held by unique_ptr, so an Entry stays at its address when entries_ grows while one of its
    // coroutines runs.
    struct Entry {
        std::uint64_t id;
        Coroutine::Handle handle;
        MonoBehaviour* owner;
        std::uint32_t ownerSlot;
        std::uint32_t ownerGeneration;
        std::string name;
        bool finished = false;
        bool running = false;
    };

    bool Ready(const Entry& e, Pass pass) const;
    void Step(Entry& e);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    // Holds only unfinished coroutines, so presence here is what "running" means.
    std::unordered_map<std::uint64_t, Entry*> byId_;
    // Starts at 1, as id 0 marks an empty handle.
    std::uint64_t nextId_ = 1;
    // Counts nested Resume and Step calls; entries are erased only at 0.
    int passDepth_ = 0;
};

}  // namespace engine
