#pragma once
// A health pickup: the player's touch heals the current player, the kit character through its reset-on-death
// heal, any other through its `PlayerHealth` set to 2000 (above its maximum if that is lower), and removes the
// pickup. A current player with neither (the hero on foot carries the framework health) heals nothing and the
// pickup stays. It heals once, even when two of the player's colliders enter in the same frame.
#include "engine/core/MonoBehaviour.h"

class HealthRefiller : public engine::MonoBehaviour {
public:
    static constexpr float kRefilledHealth = 2000.0f;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool used_ = false;
};
