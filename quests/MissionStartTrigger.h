#pragma once
// The start trigger of a career mission giver. Outside career mode it removes itself (the component only); in
// career mode a "Player"-tagged collider walking in raises `startMissionTriggeredEvent` and hides the trigger.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}

class MissionStartTrigger : public engine::MonoBehaviour {
public:
    static inline engine::Event<MissionStartTrigger*> startMissionTriggeredEvent;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // What a walk-in does (tests and scripted content).
    void PlayerEntered();
};
