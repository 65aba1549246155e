#pragma once
// The character kit's hit record, as its projectiles deliver it to `OnHit` of what they strike.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace shooter_kit {

enum class HitKind { Bullet = 0, Explosion = 1, Melee = 2 };

struct HitInfo {
    engine::Vector3 position;
    engine::Vector3 normal;
    float damage = 0.0f;
    engine::Ref<engine::GameObject> attacker;
    engine::Ref<engine::GameObject> target;
    HitKind kind = HitKind::Bullet;
    float reactionDelay = 0.0f;

    static HitInfo Of(float damage, HitKind kind = HitKind::Bullet) {
        HitInfo hit;
        hit.damage = damage;
        hit.kind = kind;
        return hit;
    }
};

}  // namespace shooter_kit
