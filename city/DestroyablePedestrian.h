#pragma once
// A spawned pedestrian, as far as the hero's rope reaches it until the pedestrians land: RopeKill kills it.
#include "engine/core/MonoBehaviour.h"

class DestroyablePedestrian : public engine::MonoBehaviour {
public:
    bool isDead = false;

    void RopeKill() { KillNPC(); }
    void KillNPC() { isDead = true; }
};
