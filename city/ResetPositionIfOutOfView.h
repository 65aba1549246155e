#pragma once
// A tree or pole that a car can knock over: once knocked it checks every second and snaps back to where it
// stood when the player is more than 50 units away and it is off screen.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

class ResetPositionIfOutOfView : public engine::MonoBehaviour {
public:
    static constexpr float kResetDistance = 50.0f;

    engine::Vector3 m_Pos;
    engine::Vector3 m_Rot;
    engine::Ref<engine::Rigidbody> m_RB;
    bool collided = false;
    bool m_wasTrigger = false;  // a standing prop's collider is a trigger again once reset

    void Awake() override;
    // Starts the checks: first after 1 s, then every 1 s, until the prop is back.
    void ResetPos();

private:
    void CheckReset();
};
