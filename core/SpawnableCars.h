#pragma once
// One car the pause manager can spawn next to the player, by id.
#include "engine/core/Prefab.h"

struct SpawnableCars {
    int CarID = 0;
    engine::Prefab carTemplate;
};
