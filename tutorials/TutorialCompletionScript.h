#pragma once
// A trigger that reports the player's arrival: an object tagged "Player" entering runs `OnEnterEvent`.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"

class TutorialCompletionScript : public engine::MonoBehaviour {
public:
    engine::Action<> OnEnterEvent;

    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Player")) OnEnterEvent.Invoke();
    }
};
