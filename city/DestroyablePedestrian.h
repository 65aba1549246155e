#pragma once
// A spawned pedestrian, as far as the hero's rope and web reach it until the pedestrians land: RopeKill kills
// it, SpecialKill knocks it out (a web).
#include "engine/core/MonoBehaviour.h"

class DestroyablePedestrian : public engine::MonoBehaviour {
public:
    bool isDead = false;

    void RopeKill() { KillNPC(); }
    void SpecialKill() { KillNPC(); }
    void KillNPC() { isDead = true; }
};
