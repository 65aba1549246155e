#pragma once
// The game's side of the quest package's message bus: composite messages "Name:Param", with the sending object
// or none. Each send is also announced on `messageSentEvent`, which tests and the HUD may follow.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "platform/quest/MessageBus.h"

class QuestMessageBus {
public:
    QuestMessageBus() = delete;

    static inline engine::Event<const std::string&> messageSentEvent;

    static void Send(const std::string& compositeMessage, engine::Object* sender = nullptr) {
        engine::Debug::Log("[quests] message \"" + compositeMessage + "\"" +
                           (sender ? " from " + std::string(sender->name()) : std::string()));
        if (messageSentEvent.HasSubscribers()) messageSentEvent.Raise(compositeMessage);
        platform::quest::MessageBus::Send(compositeMessage, sender);
    }
};
