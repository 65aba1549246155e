/*
 * Checks the two callback lists, Event with its owning Subscription handles and Action with
 * numeric listener ids. The focus is on changes made during a call and on handlers, owners or
 * events that die at different times.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// Both handles are declared before the first handler because it captures them by reference.
TEST(EventTest, RaiseUsesTheHandlersOfItsStart) {
    Event<int> ev;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    Subscription first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Reset();  // removed during the raise: still runs in it
        late = ev.Subscribe([&](int) { calls.push_back("late"); });  // added during it: does not
    });
    second = ev.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    late.Reset();
    first.Reset();
    ev.Raise(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ev.HasSubscribers());
}

// Only the moved-to handle still owns the handler, so the first raise counts once and leaving the
// block ends it.
TEST(EventTest, SubscriptionLeavesWhenDestroyedOrMoved) {
    Event<> ev;
    int n = 0;
    {
        Subscription s = ev.Subscribe([&] { ++n; });
        Subscription moved = std::move(s);
        ev.Raise();
    }
    ev.Raise();
    EXPECT_EQ(n, 1);
}

TEST(EventTest, OwnedHandlerIsSkippedOnceTheOwnerDies) {
    testing::World world;
    Event<> ev;
    int n = 0;
    GameObject* owner = GameObject::Create("owner");
    // This handle stays alive to the end, so only the owner's death can silence the handler.
    Subscription leaked = ev.Subscribe(Ref<Object>(owner), [&] { ++n; });
    DestroyImmediate(owner);
    ev.Raise();
    EXPECT_EQ(n, 0);
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> ev;
        s = ev.Subscribe([] {});
    }
    s.Reset();
    SUCCEED();
}

// The first listener removes itself during the first call, yet the second still runs: 1 + 10, then
// 10 alone, makes 21.
TEST(ActionTest, ListenersByIdAndSnapshotInvoke) {
    Action<int> action;
    int sum = 0;
    Action<int>::ListenerId self = 0;
    self = action.AddListener([&](int v) {
        sum += v;
        action.RemoveListener(self);
    });
    action.AddListener([&](int v) { sum += 10 * v; });
    action.Invoke(1);
    action.Invoke(1);
    EXPECT_EQ(sum, 21);
    action.RemoveAllListeners();
    EXPECT_EQ(action.GetListenerCount(), 0u);
}

}  // namespace
}  // namespace engine
