/*
 * Keeps the started coroutines in entries_ and resumes those whose wait is over, one pass at a
 * time. Start takes over the coroutine frame and Step runs it to its next wait. Finish marks an
 * entry dead and Compact removes it, but only when no pass or resume is under way, because those
 * hold references and indices into the list.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace engine {

using Kind = CoroutineWait::Kind;

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

CoroutineHandle CoroutineScheduler::Start(MonoBehaviour* owner, Coroutine coroutine, std::string name) {
    Coroutine::Handle h = coroutine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = h;
    entry->owner = owner;
    // Slot and generation let Resume ask whether the owner is alive without touching a pointer
    // that may dangle.
    entry->ownerSlot = owner ? owner->slot() : 0;
    entry->ownerGeneration = owner ? owner->generation() : 0;
    entry->name = std::move(name);
    h.promise().scheduler = this;
    h.promise().owner = owner;
    h.promise().id = entry->id;
    Entry& e = *entry;
    const std::uint64_t id = e.id;
    byId_[id] = &e;
    entries_.push_back(std::move(entry));
    Step(e);  // may compact e away when it ends at once
    return CoroutineHandle(id);
}

void CoroutineScheduler::Finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    byId_.erase(e.id);
    // A coroutine that stops itself is still executing, so its frame must not be destroyed here;
    // Step does it after resume returns at the next suspension.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void CoroutineScheduler::Step(Entry& e) {
    e.running = true;
    ++passDepth_;
    e.handle.resume();
    --passDepth_;
    e.running = false;
    if (e.handle.done() || e.finished) {
        // A coroutine stopped while it ran is already marked finished, and Finish would return
        // early and leave its frame undestroyed.
        e.finished = false;  // let Finish run its bookkeeping once
        byId_[e.id] = &e;
        Finish(e);
    }
    if (passDepth_ == 0) Compact();
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    auto it = byId_.find(handle.id());
    if (it != byId_.end()) Finish(*it->second);
}

void CoroutineScheduler::Stop(MonoBehaviour* owner, const std::string& name) {
    // Finish leaves entries_ as it is, so the loop stays valid; the dead entries go at the next
    // Compact.
    for (auto& e : entries_)
        if (!e->finished && e->owner == owner && e->name == name) Finish(*e);
}

void CoroutineScheduler::StopAll(MonoBehaviour* owner) {
    for (auto& e : entries_)
        if (!e->finished && e->owner == owner) Finish(*e);
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const { return byId_.count(handle.id()) != 0; }

std::size_t CoroutineScheduler::RunningCount() const { return byId_.size(); }

bool CoroutineScheduler::Ready(const Entry& e, Pass pass) const {
    const CoroutineWait& w = e.handle.promise().wait;
    switch (pass) {
        // These two passes have no frame test, so a coroutine can resume in several fixed steps of
        // one frame.
        case Pass::FixedUpdate: return w.kind == Kind::FixedUpdate;
        case Pass::EndOfFrame: return w.kind == Kind::EndOfFrame;
        case Pass::Update: break;
    }
    if (w.frame >= Time::frameCount()) return false;  // never twice in the pass that yielded
    switch (w.kind) {
        case Kind::None:
        case Kind::NextFrame: return true;
        case Kind::Seconds: return Time::timeAsDouble() >= w.until;
        case Kind::Realtime: return Time::realtimeAsDouble() >= w.until;
        case Kind::Until: return !w.predicate || w.predicate();
        case Kind::While: return !w.predicate || !w.predicate();
        // A child started by the await sits behind its parent in the list, so when it ends in this
        // pass the parent goes on in the next frame.
        case Kind::Child: return byId_.count(w.child) == 0;
        case Kind::EndOfFrame:
        case Kind::FixedUpdate: return false;
    }
    return false;
}

void CoroutineScheduler::Resume(Pass pass) {
    ++passDepth_;
    // Coroutines started during the pass land behind this count and are not visited until a later
    // one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.running) continue;
        // Tested before Ready, since a wait's predicate may use the owner.
        if (e.owner && !ObjectRegistry::IsAlive(e.ownerSlot, e.ownerGeneration)) {
            Finish(e);
            continue;
        }
        if (!Ready(e, pass)) continue;
        Step(e);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void CoroutineScheduler::Compact() {
    auto dead = [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; };
    for (auto& e : entries_)
        if (dead(e) && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

}  // namespace engine
