#pragma once
// The trigger round a quest giver: which quest it offers and its pictures; the player walking in or out raises
// `playerInQuestGiverTriggerEvent`.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "quests/QuestIDAndModeInfo.h"
#include "quests/QuestSpriteInfo.h"

namespace engine {
class Collider;
}

class QuestGiverTrigger : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool, QuestGiverTrigger*> playerInQuestGiverTriggerEvent;

    QuestIDAndModeInfo questInfo;
    QuestSpriteInfo spriteInfo;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // What a walk in (true) or out does.
    void PlayerInTrigger(bool inTrigger);
};
