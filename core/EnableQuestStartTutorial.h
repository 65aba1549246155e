#pragma once
// A quest-start prompt: when enabled it shows the objects meant for after the level (if `enableUi`) and tells
// the big-map lesson to start.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class EnableQuestStartTutorial : public engine::MonoBehaviour {
public:
    static inline engine::Event<> enableTutorialEvent;

    std::vector<engine::Ref<engine::GameObject>> ObjectsAfterLevelComplete;
    bool enableUi = false;

    void OnEnable() override;
};
