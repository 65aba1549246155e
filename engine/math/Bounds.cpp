/*
 * Finds where a ray enters the box by narrowing one interval over three axes; distance is written
 * only on a hit.
 */
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter interval with each axis' slab.
    const Vector3 lo = min();
    const Vector3 hi = max();
    // Starting at 0 ignores whatever lies behind the origin.
    float tEnter = 0.0f;
    float tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // Parallel to this slab: dividing would blow up, so the origin alone decides.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    distance = tEnter;
    return true;
}

}  // namespace engine
