/*
 * Listens to the completion event of one quest manager, picked by game mode, and hides a chosen
 * object when it fires.
 */
#pragma once
// Hides its object as soon as any quest of the mode it was enabled in is completed.
#include "core/HelperFunctionsTQ.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

class DisableObjectIfQuestComplete : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectToDisable;
    bool isCareerMode = false;

    void OnEnable() override {
        // The mode is read on each enabling, so a later change of mode takes effect only at the
        // next one.
        isCareerMode = HelperFunctionsTQ::isCareerMode();
        auto& event = isCareerMode ? QuestManagerScriptCareerMode::QuestCompleteEvent : QuestManagerScript::QuestCompleteEvent;
        subscription_ = event.Subscribe(this, [this](QuestScript*) { DisableObject(); });
    }
    void OnDisable() override { subscription_.Reset(); }

    void DisableObject() {
        // An object already hidden through a parent is left alone, so its own active flag stays
        // set.
        if (engine::GameObject* go = objectToDisable.get(); go && go->activeInHierarchy()) go->SetActive(false);
    }

private:
    engine::Subscription subscription_;
};
