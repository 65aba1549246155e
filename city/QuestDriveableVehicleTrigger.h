#pragma once
// The quest trigger of a quest car. A collider tagged "Player" walking in raises `playerInVehicleTriggerEvent`
// with true and the car, and in career play (or with a career quest selected) shows the get-in prompt while
// the hero is on foot and not flying; walking out does the same with false. With no subscriber to the event
// nothing happens at all, the prompt included.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleComponents;
namespace engine {
class Collider;
}

class QuestDriveableVehicleTrigger : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool, engine::Transform*> playerInVehicleTriggerEvent;

    engine::Ref<VehicleComponents> m_VehicleComponents;
    engine::Ref<engine::Transform> getInCarTransform;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { Notify(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Notify(other, false); }

private:
    void Notify(engine::Collider& other, bool inside);
};
