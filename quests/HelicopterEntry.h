#pragma once
// The entry trigger at a helicopter: the player on foot standing in it gets the enter button for that
// helicopter; stepping out takes the button and the helicopter away again.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/shooterkit/HelicopterController.h"

class HelicopterEntry : public engine::MonoBehaviour {
public:
    engine::Ref<shooter_kit::HelicopterController> HelicopterController_;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
