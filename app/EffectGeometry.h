#pragma once
// Camera-facing geometry for lines, trails and particles, built on the CPU each frame as plain triangles.
// Pure functions so their shape can be tested without a GL context.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace app {

struct EffectVertex {
    engine::Vector3 position;
    engine::Vector2 uv;
    engine::Color color;
};

struct StripPoint {
    engine::Vector3 position;
    float width = 1.0f;
    engine::Color color;
};

// A ribbon through the points, turned to face the eye; widths and colours are per point. Two triangles per
// segment; nothing for fewer than two distinct points.
void AppendStrip(const std::vector<StripPoint>& points, const engine::Vector3& eye, bool loop,
                 std::vector<EffectVertex>& out);

// A square of side `size` centred on `center` in the plane of the camera's right and up axes.
void AppendBillboard(const engine::Vector3& center, float size, const engine::Color& color, const engine::Vector3& right,
                     const engine::Vector3& up, std::vector<EffectVertex>& out);

}  // namespace app
