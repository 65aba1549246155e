#pragma once
// The trigger round one boardable plane. A collider tagged "Player" walking in raises `onTriggeredEvent` with
// the trigger and true, unless the hero is on foot with the tornado power on; walking out raises it with false.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FlightSystem;
namespace engine {
class Collider;
}

class PlaneTrigger : public engine::MonoBehaviour {
public:
    static inline engine::Event<PlaneTrigger*, bool> onTriggeredEvent;

    engine::Ref<engine::GameObject> makeProminentObjects;
    engine::Ref<FlightSystem> plane;
    bool isTornadoOn = false;

    void IsTornadoActive(bool active) { isTornadoOn = active; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
