#pragma once
// The pop-up in the world that offers a giver's quest while the player stands in its trigger; its start button
// starts the quest through the map browser. Any quest being enabled hides it.
#include <string>

#include "core/GameModes.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestIDAndModeInfo.h"

class QuestGiverTrigger;
class QuestScript;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class StartQuestFromTriggerScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> startQuestUI;
    engine::Ref<engine::ui::Image> questImage;
    engine::Ref<engine::ui::Text> qestName;
    engine::Ref<engine::ui::Button> startQuestButton;
    int questID = 0;
    SelectedQuestMode mode = SelectedQuestMode::NONE;
    std::string questNameStr;
    QuestIDAndModeInfo questInfo;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PlayerInQuestGiverTrigger(bool inTrigger, QuestGiverTrigger* details);
    void DisableStartUIIfEnabled(QuestScript* quest);
    void DisableQuestStartUI();

private:
    std::vector<engine::Subscription> subscriptions_;
};
