#pragma once
// The parts of a traffic car's body the drive action plays the door and seat sequences on.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleBodyReferences : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> vehicleLeftDoor;
    engine::Ref<engine::Transform> vehicleRightDoor;
    engine::Ref<engine::Transform> carSitTransform;
    engine::Ref<engine::Transform> carDoorTransform;
    engine::Ref<engine::Transform> carExitTransform;
    engine::Ref<engine::GameObject> Arrow;  // not read
};
