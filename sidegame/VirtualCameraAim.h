#pragma once
// What a bullet-camera virtual camera looks at and whether it still follows it: while following it turns to
// its target every frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VirtualCameraAim : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> lookAt;
    bool follow = false;

    void LateUpdate() override {
        if (follow && lookAt) transform().LookAt(*lookAt);
    }
};
