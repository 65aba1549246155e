#pragma once
// One chapter of the open-world quests (set on the chapters screen in chapter order): its look, lock state,
// the wait before it starts, and its quests with one status each.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "quests/QuestScript.h"
#include "quests/QuestStatus.h"

namespace engine {
class AudioClip;
}

class QuestChapter {
public:
    std::shared_ptr<const engine::ui::Sprite> chapterIcon;
    bool isUnlocked = false;
    std::string chapterName = "GANGSTER WARS";
    int waitBeforeStartingChapter = 5;
    std::shared_ptr<const engine::AudioClip> chapterNarratorClip;
    std::vector<QuestStatus> questStatusList;
    std::vector<engine::Ref<QuestScript>> chapterQuestsList;

    // Every quest complete; a chapter without quests counts as complete.
    bool isChapterComplete() const {
        for (QuestStatus status : questStatusList)
            if (status != QuestStatus::COMPLETE) return false;
        return true;
    }
};
