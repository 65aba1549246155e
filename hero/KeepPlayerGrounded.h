#pragma once
// Keeps the hero from being lifted onto the people and cars he pushes into. While in contact with an object
// tagged "NPC", "Enemy" or "TrafficCar" and pushing (grounded, not climbing, on the rope or flying, and the
// stick's vertical above 0.5 or sprint held), his body's height and rotation are frozen; any other contact,
// standing still, or leaving that contact restores the constraints the body had when this component started.
// CollidingWithSomethingEvent reports the state on each contact step; nothing subscribes to it.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace QRV {

class TaviroController;

class KeepPlayerGrounded : public engine::MonoBehaviour {
public:
    engine::Ref<TaviroController> heroController;
    bool forcingToStayOnGround = false;
    engine::Ref<engine::Rigidbody> heroRB;
    int defaultConstraints = 0;

    static inline engine::Event<bool> CollidingWithSomethingEvent;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionStay(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;

private:
    static bool IsPushable(engine::Collision& collision);
    void Report();
    bool started_ = false;
};

}  // namespace QRV
