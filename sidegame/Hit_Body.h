#pragma once
// The hit effect of a target's body: the bullet camera's near-hit check spawns `ParticleFlow` at the hit
// point, as a child of the part that was hit.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"

class Hit_Body : public engine::MonoBehaviour {
public:
    engine::Prefab ParticleFlow;
};
