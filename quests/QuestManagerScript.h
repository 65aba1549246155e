#pragma once
// The open-world quest manager. Until the quest subsystem lands it holds only what the city scene calls: the
// static `instance` (set when it wakes), the quest-complete event, the current quest and the hand-back after
// the shop reward (which raises nothing yet).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestScript.h"

class QuestManagerScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestManagerScript> instance;
    static inline engine::Event<QuestScript*> QuestCompleteEvent;

    // The quest of the current quest giver.
    engine::Ref<QuestScript> currentQuest;
    // How often the quest-complete sequence was started after the shop; nothing else runs yet.
    int afterShopCount = 0;

    void Awake() override { instance = this; }
    QuestScript* GetCurrentQuest() const { return currentQuest.get(); }
    void OnMessageAfterShop() { ++afterShopCount; }
    // Drops the running quest and answers its name (empty when none runs).
    std::string AbortCurrentQuest() {
        std::string name = currentQuest ? std::string(currentQuest->gameObject().name()) : std::string();
        currentQuest = nullptr;
        return name;
    }
};
