#pragma once
// The side quests' start markers and the new-quest indicator (static `Instance`, set when it wakes).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestObject;

class QuestObjects : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestObjects> Instance;

    std::vector<engine::Ref<QuestObject>> QuestObject_;
    engine::Ref<engine::GameObject> newQuest;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    // Every start marker and the new-quest indicator shown, or all hidden.
    void EnableAllObjects() { SetAll(true); }
    void DisableAllObjects() { SetAll(false); }

private:
    void SetAll(bool active);
};
