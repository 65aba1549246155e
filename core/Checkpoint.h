#pragma once
// Any collider entering its trigger logs "Activate" and runs CheckpointActivated when set.
#include <functional>

#include "engine/core/MonoBehaviour.h"

class Checkpoint : public engine::MonoBehaviour {
public:
    std::function<void()> CheckpointActivated;

    void OnTriggerEnter(engine::Collider& other) override;
};
