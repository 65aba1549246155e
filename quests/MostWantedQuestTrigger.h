#pragma once
// The one-shot start trigger of the most-wanted side quest: the player walking or driving in raises
// `TriggerEvent` (bound to the manager's start), hides the start markers and hides itself. It stays hidden
// once the quest was completed this visit ("CopQuestCompleted" 1).
// Choice: like the start markers it stays hidden until the intro quest is done ("IntroQuestCompleted" 1; the
// intro ends in a reload), so walking or driving the intro's way past it starts nothing.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class MostWantedQuestTrigger : public engine::MonoBehaviour {
public:
    engine::Action<> TriggerEvent;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
