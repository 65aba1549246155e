#pragma once
// The career quest manager. Until its sequences land: the static `instance` (set when it wakes), its events,
// its quest HUD, the active quest, the player's vehicle and the dialogue and message operations the quest
// instance calls.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestDialogueType.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestRelatedUI.h"
#include "quests/QuestScript.h"

class QuestManagerScriptCareerMode : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestManagerScriptCareerMode> instance;
    static inline engine::Event<QuestScript*> QuestCompleteEvent;
    static inline engine::Event<QuestDialogueType, bool, bool> OnDialogueEnabledEvent;
    static inline engine::Event<> getOffCarClickedOnLocationReachedEvent;

    QuestRelatedUI questUI;
    engine::Ref<QuestScript> activeCustomQuest;
    engine::Ref<engine::GameObject> activePlayerVehicle;
    bool locationReached = false;
    bool enableSubQuestDialogue = false;

    void Awake() override { instance = this; }

    void EnableQuestDialogue(const std::string& bodyText, bool enableSQDialogue) {
        questUI.EnablePlayerDialogue(bodyText);
        if (enableSQDialogue) enableSubQuestDialogue = true;
        if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true, true);
    }
    static void SendMessageToQuestMachine(const std::string& message) { QuestMessageBus::Send(message); }
};
