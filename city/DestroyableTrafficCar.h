#pragma once
// The wreck model of a traffic car, a hidden child of it. On destruction it leaves the car where it stands,
// shows for 5 s in its place (however the car root moves meanwhile) and then folds back, hidden, under the car.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class DestroyableTrafficCar : public engine::MonoBehaviour {
public:
    static constexpr float kWreckSeconds = 5.0f;

    engine::Ref<engine::Transform> parent;
    // Scene data the logic does not read.
    engine::Ref<engine::GameObject> trafficCar;
    std::string trafficCarName;
    engine::Vector3 trafficCarPosition;
    engine::Quaternion trafficCarRotation;

    void DestroyTrafficCar();
    void MakeChildAgain();
    void SetParent(engine::Transform* car) { parent = car; }
};
