#pragma once
// Holds a traffic car's despawn distance and its car body; the traffic package does the despawning.
#include "city/CarController.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class DespawnTrafficCarIfOutOfRange : public engine::MonoBehaviour {
public:
    float despawnDistance = 300.0f;
    engine::Ref<CarController> m_carController;

    void Awake() override { m_carController = GetComponent<CarController>(); }
};
