#pragma once
// Whatever the hero's fists, weapons and powers can hurt. Attackers look it up on the hit collider's object.
#include "engine/math/Vector3.h"

namespace QRV {

class IHitable {
public:
    virtual ~IHitable() = default;
    // amount in health points; fire marks fire damage; meleeHitPoint is a world point (attackers pass zero).
    virtual void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) = 0;
};

}  // namespace QRV
