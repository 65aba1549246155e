#pragma once
// An explosive barrel: set off by a shot, it hits every health component within `radius` with 10 damage,
// those on the barrel's own objects included.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BarrelExplosionScript : public engine::MonoBehaviour {
public:
    float radius = 5.0f;
    engine::Ref<engine::GameObject> fireParticle;

    void DoAction();
};
