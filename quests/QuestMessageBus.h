#pragma once
// The quest package's message bus as the game sends to it: composite messages "Category:Message". Until the
// quest subsystem lands the bus only announces what was sent, so the quests (and tests) can follow it.
#include <string>

#include "engine/core/Event.h"

class QuestMessageBus {
public:
    QuestMessageBus() = delete;

    static inline engine::Event<const std::string&> messageSentEvent;

    static void Send(const std::string& compositeMessage) {
        if (messageSentEvent.HasSubscribers()) messageSentEvent.Raise(compositeMessage);
    }
};
