#pragma once
// The side quests' start markers and the new-quest indicator (static `Instance`, set when it wakes).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestObjects : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestObjects> Instance;

    std::vector<engine::Ref<engine::GameObject>> questStartMarkers;
    engine::Ref<engine::GameObject> newQuestIndicator;

    void Awake() override { Instance = this; }
    // Shows every start marker and the new-quest indicator again.
    void EnableAllObjects() {
        for (const auto& marker : questStartMarkers)
            if (engine::GameObject* go = marker.get()) go->SetActive(true);
        if (engine::GameObject* indicator = newQuestIndicator.get()) indicator->SetActive(true);
    }
};
