#pragma once
// The smooth-follow camera: trails `target` at `distance` behind and `height` above, easing its height and
// heading by the damping values per second, and looks at the target.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace platform::vehiclecam {

class SmoothFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 6.0f;
    float height = 3.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void LateUpdate() override;
};

}  // namespace platform::vehiclecam
