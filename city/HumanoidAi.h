#pragma once
// A city enemy, as far as the hero's rope reaches it until the enemies land: OnRopeDeath kills it at once,
// whatever its health.
#include "engine/core/MonoBehaviour.h"

class HumanoidAi : public engine::MonoBehaviour {
public:
    float currentHealth = 100.0f;
    bool isDead = false;

    void OnRopeDeath() {
        currentHealth = 0.0f;
        Dead();
    }
    void Dead() { isDead = true; }
};
