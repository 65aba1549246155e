#pragma once
// On a quest car: while the hero sits in it, tells the quest package so ("In:Car" by default) and runs the
// scene's callback list.
//
// Choice recorded here: the message goes out on every seated frame, so a quest step that begins while the
// hero already sits in the car still hears it; `eventToInvoke` runs once per seating (`eventInvoked` is set
// when it runs and cleared when he gets out).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Transform;
}

class InvokeGivenEventWhenInCar : public engine::MonoBehaviour {
public:
    std::string messageToSend = "In:Car";
    engine::Action<> eventToInvoke;
    bool eventInvoked = false;

    void OnEnable() override;
    void OnDisable() override;
    void PlayerInVehicle(bool inVehicle, engine::Transform* vehicle);

private:
    engine::Subscription driving_;
};
