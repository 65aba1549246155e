#pragma once
// The one-shot start trigger of the most-wanted side quest: the player walking or driving in raises
// `TriggerEvent` (bound to the manager's start), hides the start markers and hides itself. It stays hidden
// once the quest was completed this visit ("CopQuestCompleted" 1).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class MostWantedQuestTrigger : public engine::MonoBehaviour {
public:
    engine::Action<> TriggerEvent;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
