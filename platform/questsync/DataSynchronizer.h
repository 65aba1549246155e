#pragma once
// Stand-in for the quest package's data synchronizer: a component that pushes a named counter to the quest
// package beside its message bus. Until the package lands, pushes are logged and announced, and the last value
// of each name is kept so quests (and tests) can read it.
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"

namespace questsync {

class DataSynchronizer : public engine::MonoBehaviour {
public:
    // The counter this synchronizer publishes.
    std::string variableName = "KilledGangsters";

    static inline engine::Event<const std::string&, int> pushedEvent;
    static inline std::map<std::string, int> values;

    void Push(int value) {
        values[variableName] = value;
        engine::Debug::Log("[quests] " + variableName + " = " + std::to_string(value));
        if (pushedEvent.HasSubscribers()) pushedEvent.Raise(variableName, value);
    }
};

}  // namespace questsync
