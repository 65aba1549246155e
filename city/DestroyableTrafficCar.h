#pragma once
// The wreck model of a traffic car, a hidden child of it, as far as the web reaches it until traffic damage
// lands: DestroyTrafficCar shows the wreck where the car stands and hides the car.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DestroyableTrafficCar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> parent;

    void DestroyTrafficCar() {
        engine::Transform* car = parent ? parent.get() : transform().parent();
        transform().SetParent(nullptr, true);
        gameObject().SetActive(true);
        if (car) car->gameObject().SetActive(false);
    }
};
