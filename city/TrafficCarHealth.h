#pragma once
// A traffic car's health. Until traffic damage lands it holds the two static events the car hand-off listens
// to: a car destroyed and a car disabled, each with the car's door trigger, and its wreck model.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TrafficCarHealth : public engine::MonoBehaviour {
public:
    static inline engine::Event<engine::Transform*> trafficCarDestroyedEv;
    static inline engine::Event<engine::Transform*> trafficCarDisabledEv;

    engine::Ref<engine::GameObject> destroyableCar;
};
