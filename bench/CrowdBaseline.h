#pragma once
// A DetourCrowd of its own on the engine's baked mesh, with agents at the given places walking to the given
// targets: the crowd work of the navigation layer without the layer, for benchmarks.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct CrowdBaselineState;

class CrowdBaseline {
public:
    // Uses the mesh the running engine baked last; empty when there is none.
    CrowdBaseline(const std::vector<Vector3>& starts, const std::vector<Vector3>& targets);
    ~CrowdBaseline();
    void Update(float dt);
    int agentCount() const;

private:
    std::unique_ptr<CrowdBaselineState> state_;
};

}  // namespace engine
