#pragma once
// Animation event "EnableCollider": enables the first box collider on its object or its parents.
#include <functional>

#include "engine/core/MonoBehaviour.h"

class AnimationEventReciever : public engine::MonoBehaviour {
public:
    void Awake() override;
    void EnableCollider();
};
