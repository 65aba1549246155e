#pragma once
// The big map browser's scene references: the category toggles, the details buttons and panel, the quests it
// looks quests up in (by mode) and the confirmation dialogue.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "quests/MapMainCategoryToggle.h"
#include "quests/QuestDetailsUI.h"
#include "quests/QuestScript.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct MapQuestUI {
    std::vector<engine::Ref<MapMainCategoryToggle>> mainCategoryToggleList;
    engine::Ref<engine::ui::Button> btnStart, btnAbort, btnRestart, backToGP;
    engine::Ref<QuestDetailsUI> questDetailsUI;
    std::vector<engine::Ref<QuestScript>> openWorldQuests;
    std::vector<engine::Ref<QuestScript>> careerModeQuests;
    engine::Ref<engine::GameObject> mapDialogue;
    engine::Ref<engine::ui::Text> mapDialogueText;
    engine::Ref<engine::ui::Button> closeDialogueButton, confirmAbortQuestButton, confirmRestartQuestButton;

    // The first quest of the list with that number, or none.
    static QuestScript* GetQuestByID(const std::vector<engine::Ref<QuestScript>>& list, int id) {
        for (const auto& quest : list)
            if (quest && quest->questNumber == id) return quest.get();
        return nullptr;
    }
};
