#pragma once
// The health pool of the car the player controls, reached only by the message "ApplyDamage" with an integer.
// Every frame the HUD's power bar moves toward the remaining share; every hit shows "Taking Damage!" in the
// top message panel, and the hit that empties the pool fails the level (reason healthDown) once.
// Choice: a `totalHealth` of 0 or less is logged once and shows an empty bar instead of dividing by it.
#include "engine/core/MonoBehaviour.h"

class PlayerCarHealth : public engine::MonoBehaviour {
public:
    float totalHealth = 100.0f;
    float currentHealth = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ApplyDamage(int damage);
    void Death();

private:
    bool badTotalLogged_ = false;
};
