#pragma once
// The record sent with a near-hit "Damage" message.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

struct Dam {
    float damage = 0.0f;
    engine::Ref<engine::GameObject> bullet;
    float hitforce = 0.0f;
    float dis = 0.0f;
};
