#pragma once
// Orders ray-cast hits nearest first.
#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class RayHitComparer {
public:
    // Negative, zero or positive as x is nearer, as near or farther than y.
    int Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) const {
        return x.distance < y.distance ? -1 : (x.distance > y.distance ? 1 : 0);
    }
    void Sort(std::vector<engine::RaycastHit>& hits) const {
        std::stable_sort(hits.begin(), hits.end(),
                         [this](const auto& a, const auto& b) { return Compare(a, b) < 0; });
    }
};
