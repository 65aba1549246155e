#pragma once
// One per scene (static `instance`, set when it wakes): when a car is switched off, the object tagged "Player"
// at that moment is activated again at the end of the frame, so the hero is never left hidden with the car.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CarHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CarHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> allCars;

    void Awake() override { instance = this; }
    void EnableCar();

private:
    static engine::Coroutine ActivateAtFrameEnd(engine::Ref<engine::GameObject> player);
};
