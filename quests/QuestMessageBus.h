#pragma once
// The quest package's message bus as the game sends to it: composite messages "Category:Message", with the
// object that sends them when there is one. Until the quest subsystem lands the bus logs and announces what was
// sent, so the quests (and tests) can follow it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

class QuestMessageBus {
public:
    QuestMessageBus() = delete;

    static inline engine::Event<const std::string&> messageSentEvent;

    static void Send(const std::string& compositeMessage, engine::GameObject* sender = nullptr) {
        engine::Debug::Log("[quests] message \"" + compositeMessage + "\"" +
                           (sender ? " from " + sender->name() : std::string()));
        if (messageSentEvent.HasSubscribers()) messageSentEvent.Raise(compositeMessage);
    }
};
