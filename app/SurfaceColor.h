#pragma once
// The colour a mesh draws in: the material's main colour times the "_Tint" it may carry (the cloak fades its
// model through "_Tint"); a material without one draws its main colour.
#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace app {

engine::Color SurfaceColor(const engine::Material& material);

}  // namespace app
