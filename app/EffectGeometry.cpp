/*
 * Builds camera-facing triangles on the CPU, either a ribbon through a row of points or a flat
 * square. Both functions append to the caller's list without clearing it, so many effects can
 * share one, and they keep no state between calls.
 */
#include "app/EffectGeometry.h"

namespace app {

using engine::Vector3;

void AppendStrip(const std::vector<StripPoint>& input, const Vector3& eye, bool loop, std::vector<EffectVertex>& out) {
    // Coincident points have no direction; drop them so the sides stay defined.
    std::vector<StripPoint> pts;
    for (const StripPoint& p : input)
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-10f) pts.push_back(p);
    // A loop is closed by repeating the first point, which adds the last segment. Two points
    // enclose nothing and stay an open strip.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    const std::size_t n = pts.size();
    if (n < 2) return;

    float total = 0.0f;
    for (std::size_t i = 1; i < n; ++i) total += (pts[i].position - pts[i - 1].position).magnitude();
    std::vector<Vector3> left(n), right(n);
    std::vector<float> u(n, 0.0f);
    float run = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) run += (pts[i].position - pts[i - 1].position).magnitude();
        // Texture u follows distance, not point count: points at 0, 1 and 4 along a line get 0,
        // 0.25 and 1.
        u[i] = total > 0.0f ? run / total : 0.0f;
        const Vector3 prev = pts[i == 0 ? 0 : i - 1].position;
        const Vector3 next = pts[i + 1 < n ? i + 1 : n - 1].position;
        // The cross product is at right angles to both the ribbon and the view direction. It
        // vanishes when the ribbon points straight at the eye, hence the two fallbacks before
        // normalizing.
        Vector3 side = Vector3::Cross(next - prev, eye - pts[i].position);
        if (side.sqrMagnitude() < 1e-12f) side = Vector3::Cross(next - prev, Vector3::up);
        if (side.sqrMagnitude() < 1e-12f) side = Vector3::right;
        side = side.normalized() * (pts[i].width * 0.5f);
        left[i] = pts[i].position - side;
        right[i] = pts[i].position + side;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const EffectVertex a{left[i], {u[i], 0.0f}, pts[i].color};
        const EffectVertex b{right[i], {u[i], 1.0f}, pts[i].color};
        const EffectVertex c{left[i + 1], {u[i + 1], 0.0f}, pts[i + 1].color};
        const EffectVertex d{right[i + 1], {u[i + 1], 1.0f}, pts[i + 1].color};
        out.insert(out.end(), {a, b, c, c, b, d});
    }
}

void AppendBillboard(const Vector3& center, float size, const engine::Color& color, const Vector3& right,
                     const Vector3& up, std::vector<EffectVertex>& out) {
    const Vector3 r = right * (size * 0.5f);
    const Vector3 u = up * (size * 0.5f);
    const EffectVertex bl{center - r - u, {0, 0}, color};
    const EffectVertex tl{center - r + u, {0, 1}, color};
    const EffectVertex tr{center + r + u, {1, 1}, color};
    const EffectVertex br{center + r - u, {1, 0}, color};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

}  // namespace app
