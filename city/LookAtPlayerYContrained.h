#pragma once
// Turns its object every frame toward its target's x and z, at its own height (yaw only).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class LookAtPlayerYContrained : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    void Update() override;
};
