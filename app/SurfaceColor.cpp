/*
 * Scales a material's colour channel by channel, alpha included: 0.5 under a tint of 0.5 gives
 * 0.25.
 */
#include "app/SurfaceColor.h"

#include "engine/render/Material.h"

namespace app {

engine::Color SurfaceColor(const engine::Material& m) {
    const engine::Color c = m.color();
    if (!m.HasProperty("_Tint")) return c;
    const engine::Color t = m.GetColor("_Tint");
    return engine::Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
}

}  // namespace app
