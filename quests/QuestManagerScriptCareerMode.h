#pragma once
// The career quest manager. Until the quest subsystem lands: the static `instance` (set when it wakes), its
// quest-complete event and the active quest the HUD looks at.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestScript.h"

class QuestManagerScriptCareerMode : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestManagerScriptCareerMode> instance;
    static inline engine::Event<QuestScript*> QuestCompleteEvent;

    engine::Ref<QuestScript> activeCustomQuest;

    void Awake() override { instance = this; }
};
