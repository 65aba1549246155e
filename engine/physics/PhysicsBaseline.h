#pragma once
// The physics work of a city block done on Bullet directly, with none of the layer around it: static
// boxes, falling boxes, ray-cast cars (four rays and forces per car per step) and capsules swept three times
// per step. Benchmarks run it beside the layer to measure the layer's overhead.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct PhysicsBaselineScene;

class PhysicsBaseline {
public:
    PhysicsBaseline(const std::vector<Vector3>& statics, const Vector3& staticSize, const std::vector<Vector3>& dynamics,
                    const std::vector<Vector3>& cars, const std::vector<Vector3>& capsules);
    ~PhysicsBaseline();
    void Step(float dt);
    // Sum of body heights, so the work cannot be optimised away.
    float Checksum() const;

private:
    std::unique_ptr<PhysicsBaselineScene> scene_;
};

}  // namespace engine
