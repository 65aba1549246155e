#pragma once
// Hands the wheel models an AI car put on to its car body's controller, so a taken police car shows them.
// Choice: the controllers' wheel event is shared by every car, so only an array whose wheel colliders sit
// under this component's own car is taken.
#include "city/ZELMAR.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CarController;

class InitializeCopCarWheelMesh : public engine::MonoBehaviour {
public:
    engine::Ref<CarController> m_CarController;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWheelsInitialized(const ZELMAR::WheelArray& wheels);

private:
    engine::Subscription wheels_;
};
