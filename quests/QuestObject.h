#pragma once
// A side quest's start marker. `checkpointQuestActivated`: the checkpoint side quest is running.
#include "engine/core/MonoBehaviour.h"

class QuestObject : public engine::MonoBehaviour {
public:
    static inline bool checkpointQuestActivated = false;
};
