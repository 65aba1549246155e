#pragma once
// Automatic fire of sub-mode 3: while the switch is on, a shot is requested whenever the crosshair rests on a
// target ("Enemy" or "Head" with a health component on it or a parent).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class FPSInputController;

class FPSTargetAutoFire : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<FPSInputController> inputController;

    void Update() override;
};
