#pragma once
// Hides its own object when a collider tagged "Player" enters its trigger.
#include <functional>

#include "engine/core/MonoBehaviour.h"

class offparticles : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
