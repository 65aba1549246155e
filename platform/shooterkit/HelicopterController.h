#pragma once
// The kit's helicopter controller: while enabled it flies its object from the movement axes ("Vertical"
// forward and back, "Horizontal" turns, "UpDown" climbs and sinks). Disabled it leaves the helicopter where
// it is. The side quests switch it on with the player aboard and tag it as the player.
// Choice: the flight is kinematic (a transform move each frame, never below `minHeight` over its start
// height), so the checkpoints' triggers see it through its kinematic body.
#include "engine/core/MonoBehaviour.h"

namespace shooter_kit {

class HelicopterController : public engine::MonoBehaviour {
public:
    float forwardSpeed = 18.0f;  // m/s
    float climbSpeed = 6.0f;     // m/s
    float turnSpeed = 70.0f;     // degrees per second
    float minHeight = 0.0f;

    void Start() override;
    void Update() override;

private:
    float groundY_ = 0.0f;
};

}  // namespace shooter_kit
