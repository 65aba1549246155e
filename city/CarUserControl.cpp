/*
 * Reads the axes and the manager's shared touch amounts in the physics step and passes them to the
 * car found in Awake. Does nothing while that car is missing or inactive.
 */
#include "city/CarUserControl.h"

#include "city/CarController.h"
#include "city/GetInOutVehicleManager.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

void CarUserControl::Awake() { car_ = GetComponent<CarController>(); }

void CarUserControl::FixedUpdate() {
    CarController* car = car_.get();
    if (!car || !car->isActiveAndEnabled()) return;
    const float h = engine::Mathf::Clamp(engine::Input::GetAxis("Horizontal") + GetInOutVehicleManager::steerAmount,
                                         -1.0f, 1.0f);
    const float v = engine::Mathf::Clamp(engine::Input::GetAxis("Vertical") + GetInOutVehicleManager::accelFwd -
                                             GetInOutVehicleManager::accelBack,
                                         -1.0f, 1.0f);
    // One value serves both pedals: 0.7 accelerates, while -0.7 gives no thrust and 0.7 of brake
    // or reverse.
    car->Move(h, v, v, 0.0f);
}
