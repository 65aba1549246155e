#pragma once
// The health of a player that is not the hero on foot (the bike, the car). Until its Part lands it holds the
// value the scene manager's heal writes.
#include "engine/core/MonoBehaviour.h"

class PlayerHealth : public engine::MonoBehaviour {
public:
    float currentHealth = 0.0f;
};
