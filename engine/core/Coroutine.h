#pragma once
// C++20 coroutines driven by the frame loop, the way the engine's scripts yield.
//
//   engine::Coroutine Blink() {
//       co_await engine::WaitForSeconds(0.5f);   // scaled time; frozen at time scale 0
//       co_await nullptr;                        // one frame
//       co_await OtherCoroutine();               // runs the child to its end first
//   }
//   StartCoroutine(Blink());
//
// A coroutine runs synchronously to its first wait when it is started. Nothing resumes in the same pass it
// yielded in: a zero-second wait resumes on the next frame. A coroutine body that is a lambda must not capture
// by reference anything that dies before it ends; member-function coroutines are the norm and die with their
// component.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class CoroutineScheduler;
class MonoBehaviour;

struct NextFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Names a started coroutine; awaiting it waits for its end. Empty when the start failed.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const CoroutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

struct CoroutineWait {
    enum class Kind { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, FixedUpdate, Child };
    Kind kind = Kind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::uint64_t child = 0;
    int frame = 0;
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspend {
        promise_type* promise;
        CoroutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) noexcept { promise->wait = std::move(wait); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        CoroutineWait wait;
        CoroutineScheduler* scheduler = nullptr;
        MonoBehaviour* owner = nullptr;
        std::uint64_t id = 0;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        Suspend await_transform(std::nullptr_t);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitForFixedUpdate);
        Suspend await_transform(Coroutine&& child);
        Suspend await_transform(CoroutineHandle started);
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

}  // namespace engine
