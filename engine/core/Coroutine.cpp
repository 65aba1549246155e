/*
 * Turns each co_await in a coroutine into a CoroutineWait that the scheduler can test later. The
 * await_transform overloads fill in the wait, and Suspend stores it in the promise only if the
 * coroutine really suspends. A wait marked ready lets the body run straight on.
 */
#include "engine/core/Coroutine.h"

#include <exception>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace engine {

using Kind = CoroutineWait::Kind;

namespace {
CoroutineWait MakeWait(Kind kind) {
    CoroutineWait w;
    w.kind = kind;
    // The frame stamp is what stops an Update pass from resuming the coroutine in the frame it
    // yielded in.
    w.frame = Time::frameCount();
    return w;
}
}  // namespace

// Rethrows the current exception to read its message. Nothing leaves this method, so the coroutine
// reaches its final suspend point and the scheduler clears it away like one that ended normally.
void Coroutine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("[engine] Coroutine of " + (owner ? owner->name() : std::string("?")) + " stopped: " + what);
}

Coroutine::Suspend Coroutine::promise_type::await_transform(std::nullptr_t) { return {this, MakeWait(Kind::NextFrame)}; }
Coroutine::Suspend Coroutine::promise_type::await_transform(NextFrame) { return {this, MakeWait(Kind::NextFrame)}; }

Coroutine::Suspend Coroutine::promise_type::await_transform(WaitForSeconds w) {
    auto next = MakeWait(Kind::Seconds);
    // At time 2.0 a wait of 0.5 is due at 2.5.
    next.until = Time::timeAsDouble() + w.seconds;
    return {this, std::move(next)};
}

Coroutine::Suspend Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto next = MakeWait(Kind::Realtime);
    next.until = Time::realtimeAsDouble() + w.seconds;
    return {this, std::move(next)};
}

Coroutine::Suspend Coroutine::promise_type::await_transform(WaitUntil w) {
    auto next = MakeWait(Kind::Until);
    next.predicate = std::move(w.predicate);
    // A condition that already holds does not suspend, as the engine checks it at once.
    const bool ready = !next.predicate || next.predicate();
    return {this, std::move(next), ready};
}

Coroutine::Suspend Coroutine::promise_type::await_transform(WaitWhile w) {
    auto next = MakeWait(Kind::While);
    next.predicate = std::move(w.predicate);
    // The reverse of WaitUntil, except that an empty predicate also goes straight on here.
    const bool ready = !next.predicate || !next.predicate();
    return {this, std::move(next), ready};
}

Coroutine::Suspend Coroutine::promise_type::await_transform(WaitForEndOfFrame) { return {this, MakeWait(Kind::EndOfFrame)}; }
Coroutine::Suspend Coroutine::promise_type::await_transform(WaitForFixedUpdate) { return {this, MakeWait(Kind::FixedUpdate)}; }

Coroutine::Suspend Coroutine::promise_type::await_transform(Coroutine&& child) {
    auto next = MakeWait(Kind::Child);
    // Start runs the child up to its first wait before it returns, so a child that never waits is
    // already over and the parent does not suspend. The child gets the parent's owner, so StopAll
    // on that owner ends both.
    CoroutineHandle started = scheduler ? scheduler->Start(owner, std::move(child), "") : CoroutineHandle();
    next.child = started.id();
    const bool ready = !scheduler || !scheduler->IsRunning(started);
    return {this, std::move(next), ready};
}

Coroutine::Suspend Coroutine::promise_type::await_transform(CoroutineHandle started) {
    auto next = MakeWait(Kind::Child);
    next.child = started.id();
    // A handle that is empty or whose coroutine has ended is not running, so awaiting it goes
    // straight on.
    const bool ready = !scheduler || !scheduler->IsRunning(started);
    return {this, std::move(next), ready};
}

}  // namespace engine
