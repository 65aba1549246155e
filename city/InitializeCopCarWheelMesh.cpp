/*
 * While enabled, the component listens to a wheel event shared by all cars and passes matching
 * wheels on to the controller that Awake looked up.
 */
#include "city/InitializeCopCarWheelMesh.h"

#include "city/CarController.h"

void InitializeCopCarWheelMesh::Awake() { m_CarController = GetComponent<CarController>(); }

void InitializeCopCarWheelMesh::OnEnable() {
    wheels_ = ZELMAR::onWheelsInitializedEvent.Subscribe(
        [this](const ZELMAR::WheelArray& wheels) { OnWheelsInitialized(wheels); });
}

void InitializeCopCarWheelMesh::OnDisable() { wheels_ = {}; }

void InitializeCopCarWheelMesh::OnWheelsInitialized(const ZELMAR::WheelArray& wheels) {
    if (!m_CarController || wheels.empty()) return;
    std::vector<engine::Component*> components;
    for (const auto& wheel : wheels) {
        // One null or foreign wheel rejects the whole array, so the controller gets a full set or
        // nothing.
        if (!wheel || !wheel->transform().IsChildOf(transform())) return;
        components.push_back(wheel.get());
    }
    m_CarController->SetWheelMeshes(components);
}
