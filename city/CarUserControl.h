#pragma once
// Feeds the car body's drive step every physics step: steering from the "Horizontal" axis, accelerator and
// footbrake from "Vertical", handbrake 0.
// Choice: the on-screen car controls of the vehicle hand-off (steer, accelerate forward and back) add to the
// axes, so keys, a pad and the touch buttons all drive the car.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CarController;

class CarUserControl : public engine::MonoBehaviour {
public:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<CarController> car_;
};
