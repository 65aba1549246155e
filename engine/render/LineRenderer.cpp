/*
 * Stores a line's points and derives world positions, bounds, a shortened prefix and a simplified
 * copy from them. The drawing bounds go through WorldPositions, so they hold for local points too.
 * Simplification marks the points to keep in a flag array and then copies them in order.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count is treated as zero, since casting it to size_t would ask for a huge array.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("[render] LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds on '" +
                        name() + "'");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("[render] LineRenderer.GetPosition index " + std::to_string(index) + " out of bounds on '" +
                        name() + "'");
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Bounds(transform().position(), Vector3::zero);
    // Starts at the first point rather than the origin, which would otherwise be pulled into the
    // box. The wider end is added afterwards so that the strip's thickness counts.
    Bounds b(points.front(), Vector3::zero);
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

// For points at x = 0, 4 and 10 and a fraction of 0.6, the length to spend is 6: the first step
// uses 4, and the remaining 2 of the next 6 put the cut at x = 6. A fraction of 0 returns just the
// first point.
std::vector<Vector3> LinePrefix(const std::vector<Vector3>& points, float fraction) {
    fraction = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    if (points.size() < 2 || fraction >= 1.0f) return points;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).magnitude();
    float left = total * fraction;
    std::vector<Vector3> out{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 step = points[i] - points[i - 1];
        const float len = step.magnitude();
        if (len >= left) {
            // The guards avoid dividing by a zero length and repeating the previous point when
            // nothing is left.
            if (len > 0.0f && left > 0.0f) out.push_back(points[i - 1] + step * (left / len));
            break;
        }
        left -= len;
        out.push_back(points[i]);
    }
    return out;
}

}  // namespace engine

namespace engine {

namespace {

// Clamping t measures to the segment, not its endless line: from (13, 4) to the segment (0,
// 0)-(10, 0) is 5, not 4. Coinciding ends, as in a closed route, fall back to the distance to that
// point.
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSq = Vector3::Dot(ab, ab);
    if (lengthSq <= 0.0f) return Vector3::Distance(p, a);
    float t = Vector3::Dot(p - a, ab) / lengthSq;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return Vector3::Distance(p, a + ab * t);
}

void KeepFarthest(const std::vector<Vector3>& points, std::size_t first, std::size_t last, float tolerance,
                  std::vector<bool>& keep) {
    // An explicit stack: a long route must not recurse once per point.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto span = spans.back();
        spans.pop_back();
        // Stays at -1 when a span has no inner points, so the span is not split. This relies on a
        // tolerance of at least 0, which SimplifyLine ensures; with -2 the same span would be
        // pushed forever.
        float farthest = -1.0f;
        std::size_t at = span.first;
        for (std::size_t i = span.first + 1; i < span.second; ++i) {
            const float d = DistanceToSegment(points[i], points[span.first], points[span.second]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            spans.push_back({span.first, at});
            spans.push_back({at, span.second});
        }
    }
}

}  // namespace

std::vector<Vector3> SimplifyLine(const std::vector<Vector3>& points, float tolerance) {
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    KeepFarthest(points, 0, points.size() - 1, tolerance < 0.0f ? 0.0f : tolerance, keep);
    std::vector<Vector3> result;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) result.push_back(points[i]);
    return result;
}

// Works on the stored points, so the tolerance is in local units when useWorldSpace is false.
void LineRenderer::Simplify(float tolerance) { positions_ = SimplifyLine(positions_, tolerance); }

}  // namespace engine
