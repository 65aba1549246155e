#pragma once
// The big map's quest browser. Until it lands: its static event, raised when a quest is started from the map
// with the quest's mode.
#include "core/GameModes.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class MapBasedQuestManager : public engine::MonoBehaviour {
public:
    static inline engine::Event<SelectedQuestMode> questStartedFromMapEvent;
};
