#pragma once
// What the tornado can pull into its spiral: an enemy or a pedestrian.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace QRV {

class PullAble {
public:
    virtual ~PullAble() = default;
    virtual void AfterPulled() = 0;
    virtual void SetValues(const std::vector<engine::Ref<engine::GameObject>>& myArray,
                           const std::vector<float>& speeds) = 0;
    virtual bool Die() const = 0;
};

}  // namespace QRV
