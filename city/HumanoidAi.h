#pragma once
// A city enemy, as far as the hero's rope and web reach it until the enemies land: OnRopeDeath kills it at
// once, whatever its health; TakeDamage wears it down.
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
    // Dies once, at 0 or less.
    void TakeDamage(float amount) {
        if (isDead) return;
        currentHealth -= amount;
        if (currentHealth <= 0.0f) Dead();
    }
};
