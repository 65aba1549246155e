#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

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
    Bounds b(points.front(), Vector3::zero);
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

}  // namespace engine
