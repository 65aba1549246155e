#pragma once
// A fall area: the player entering it gets the death panel.
#include "engine/core/MonoBehaviour.h"

class DeathArea : public engine::MonoBehaviour {
public:
    static constexpr const char* kDeathText = "DOWN, BUT NOT OUT. GET BACK IN THE FIGHT!";

    void OnTriggerEnter(engine::Collider& other) override;
};
