#pragma once
// The quest package's message bus. A composite message "Name:Param" is split at its first colon (a text with
// no colon is a name with an empty parameter) and delivered, with its sender and first value, to the listeners
// registered for that exact pair. Listeners of one run only: a new engine run starts with none.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/quest/QuestValue.h"

namespace engine {
class Object;
}

namespace platform::quest {

struct Message {
    std::string name;
    std::string parameter;
    engine::Object* sender = nullptr;
    Value value;
};

class MessageBus {
public:
    MessageBus() = delete;
    using Listener = std::function<void(const Message&)>;

    // Splits and delivers; composite messages carry no value.
    static void Send(const std::string& compositeMessage, engine::Object* sender = nullptr);
    // Delivers one pair with a value (the quest definitions send this way).
    static void Deliver(const std::string& name, const std::string& parameter, engine::Object* sender, Value value);
    [[nodiscard]] static engine::Subscription Listen(const std::string& name, const std::string& parameter,
                                                     Listener listener);
    static std::size_t ListenerCount(const std::string& name, const std::string& parameter);

    // Name and parameter of a composite message.
    static std::pair<std::string, std::string> Split(const std::string& compositeMessage);
};

}  // namespace platform::quest
