#pragma once
// Test double of the quest package: sends any pair with any value, as a running quest definition would.
#include <string>

#include "platform/quest/MessageBus.h"

namespace platform::quest {

struct TestQuestSender {
    static void Send(const std::string& name, const std::string& parameter, Value value = std::monostate{}) {
        MessageBus::Deliver(name, parameter, nullptr, std::move(value));
    }
};

}  // namespace platform::quest
