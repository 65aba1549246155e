#pragma once
// Static multicast events and per-object callback lists.
//
// Event<Args...>: `Subscribe` returns a Subscription that removes the handler when it is reset or destroyed.
// `Raise` calls a snapshot of the handlers taken when the raise starts: a handler removed during a raise still
// runs in that raise, one added does not. A handler subscribed with an owner is skipped once the owner is gone.
// The handler list is copy-on-write, so a raise costs one shared-pointer copy whatever the subscriber count.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto fn = std::exchange(unsubscribe_, nullptr)) fn();
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return Add(std::move(handler), Ref<Object>()); }
    // The handler is skipped once `owner` is destroyed, even if its Subscription was leaked.
    [[nodiscard]] Subscription Subscribe(Ref<Object> owner, Handler handler) {
        return Add(std::move(handler), owner);
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = state_->handlers;
        for (const auto& entry : *snapshot) {
            if (entry.hasOwner && !entry.owner) continue;
            entry.handler(args...);
        }
    }
    bool HasSubscribers() const { return !state_->handlers->empty(); }
    std::size_t SubscriberCount() const { return state_->handlers->size(); }
    // Drops every handler (tests use it to isolate static events).
    void Clear() { state_->handlers = std::make_shared<const List>(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> handlers = std::make_shared<const List>();
        std::uint64_t nextId = 1;
    };

    Subscription Add(Handler handler, Ref<Object> owner) {
        const std::uint64_t id = state_->nextId++;
        auto next = std::make_shared<List>(*state_->handlers);
        next->push_back(Entry{id, std::move(handler), owner, static_cast<bool>(owner)});
        state_->handlers = std::move(next);
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            auto state = weak.lock();
            if (!state) return;
            auto pruned = std::make_shared<List>();
            pruned->reserve(state->handlers->size());
            for (const auto& e : *state->handlers)
                if (e.id != id) pruned->push_back(e);
            state->handlers = std::move(pruned);
        });
    }

    std::shared_ptr<State> state_;
};

// Callback list bound in scene data (button clicks, on-complete lists). Invoke runs a snapshot.
template <class... Args>
class Action {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot) fn(args...);
    }
    std::size_t GetListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
