#pragma once
// The simple health of a player that is not the hero on foot (the bike, the car). Damage at 0 or below is
// ignored, so the scene manager hears of the failure once per death. The power bar follows the value every frame;
// with `totalHealth` 0 or below the bar keeps its fill rather than dividing by it.
#include "engine/core/MonoBehaviour.h"

class PlayerHealth : public engine::MonoBehaviour {
public:
    float totalHealth = 0.0f;
    float currentHealth = 0.0f;

    static constexpr const char* kTakingDamageMessage = "Taking Damage!";

    void Update() override;
    void ApplyDamage(int damage) { TakeDamage(damage); }
    void TakeDamage(int damage);
};
