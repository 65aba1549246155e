#pragma once
// Demo component: reveals the main camera with the circular fade over 5 s when it starts.
#include "core/Easing.h"
#include "engine/core/MonoBehaviour.h"

class Test : public engine::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 5.0f;
    Easing::Type easing = Easing::Type::QuadraticIn;

    void Start() override;
};
