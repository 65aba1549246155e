/*
 * Routes quest messages through one event per name and parameter pair, held in a per-run map.
 * Listen creates the pair's event on first use; Send splits its text and goes through Deliver,
 * which looks the pair up and raises it. Listeners run inside the sender's call, and a message
 * nobody listens for is dropped, not queued.
 */
#include "platform/quest/MessageBus.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/PerRun.h"

namespace platform::quest {
namespace {

using PairEvent = engine::Event<const Message&>;
struct Listeners {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<PairEvent>> byPair;
};
engine::PerRun<Listeners> listeners;

// Creates the slot when absent, which is why only Listen goes through here.
PairEvent& EventFor(const std::string& name, const std::string& parameter) {
    auto& slot = listeners.Get().byPair[{name, parameter}];
    if (!slot) slot = std::make_shared<PairEvent>();
    return *slot;
}

}  // namespace

std::pair<std::string, std::string> MessageBus::Split(const std::string& compositeMessage) {
    const auto colon = compositeMessage.find(':');
    if (colon == std::string::npos) return {compositeMessage, std::string()};
    // "A:B:C" gives "A" and "B:C".
    return {compositeMessage.substr(0, colon), compositeMessage.substr(colon + 1)};
}

void MessageBus::Send(const std::string& compositeMessage, engine::Object* sender) {
    auto [name, parameter] = Split(compositeMessage);
    Deliver(name, parameter, sender, std::monostate{});
}

void MessageBus::Deliver(const std::string& name, const std::string& parameter, engine::Object* sender,
                         Value value) {
    auto& byPair = listeners.Get().byPair;
    // Looking up with find leaves the map unchanged, so sending unheard pairs does not grow it.
    auto it = byPair.find({name, parameter});
    if (it == byPair.end() || !it->second->HasSubscribers()) return;
    // Keep the event alive even if a listener drops the last subscription while it runs.
    std::shared_ptr<PairEvent> event = it->second;
    event->Raise(Message{name, parameter, sender, std::move(value)});
}

engine::Subscription MessageBus::Listen(const std::string& name, const std::string& parameter, Listener listener) {
    return EventFor(name, parameter).Subscribe(std::move(listener));
}

std::size_t MessageBus::ListenerCount(const std::string& name, const std::string& parameter) {
    auto& byPair = listeners.Get().byPair;
    auto it = byPair.find({name, parameter});
    return it == byPair.end() ? 0 : it->second->SubscriberCount();
}

}  // namespace platform::quest
