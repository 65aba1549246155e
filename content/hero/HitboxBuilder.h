#pragma once
// A closed trigger box for a strike (fists, feet, the bat, the kick), in the body's space.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
namespace QRV {
class Hitbox;
}

namespace content::hero {

QRV::Hitbox* MakeHitbox(const char* name, engine::Transform& parent, const engine::Vector3& at,
                        const engine::Vector3& size, float damage);

}  // namespace content::hero
