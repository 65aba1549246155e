#pragma once
// One open-world quest as its givers announce it: id and mode, and its pictures.
#include "quests/QuestIDAndModeInfo.h"
#include "quests/QuestSpriteInfo.h"

struct AllQuestInfo {
    QuestIDAndModeInfo questInfo;
    QuestSpriteInfo spritesInfo;
};
