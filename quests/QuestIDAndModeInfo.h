#pragma once
// A quest's id (its quest number) and mode for the big map.
#include "core/GameModes.h"

struct QuestIDAndModeInfo {
    int questID = 0;
    SelectedQuestMode iconModeType = SelectedQuestMode::OPENWORLD;
};
