#pragma once
// A navigation arrow that points at `target` every frame; the scene relays retarget it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class NewArrow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;

    void Update() override {
        if (target) transform().LookAt(*target);
    }
};
