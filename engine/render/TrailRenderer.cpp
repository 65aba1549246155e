/*
 * Ages, drops and adds trail points in each Tick, and derives bounds from the points left.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return points_[static_cast<std::size_t>(index)].position;
}

Bounds TrailRenderer::bounds() const {
    Bounds b(transform().position(), Vector3::zero);
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void TrailRenderer::Tick(float deltaTime) {
    // Ageing comes before emitting, so a point added in this Tick starts at age zero.
    for (Point& p : points_) p.age += deltaTime;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age > time; }),
                  points_.end());
    if (emitting) {
        const Vector3 here = transform().position();
        // The empty test must come first, as back() needs an element.
        if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, 0.0f});
    }
    if (!points_.empty()) hadPoints_ = true;
    // hadPoints_ spares a trail that has not started yet. While emitting, an emptied list is
    // refilled above, so this fires only with emitting off.
    if (autodestruct && hadPoints_ && points_.empty()) Destroy(&gameObject());
}

}  // namespace engine
