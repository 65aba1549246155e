#pragma once
// The aeroplane's fire and brake buttons, turned into static events: the plane's shooter follows the fire
// events, the flight model the brake. Each is raised only when it has subscribers.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class ShootingButtonScript : public engine::MonoBehaviour {
public:
    static inline engine::Event<int> shootingButtonClickedEvent;
    static inline engine::Event<> stopShootingEvent;
    static inline engine::Event<bool> brakeButtonClickedEvent;

    static void StartShooting(int index) {
        if (shootingButtonClickedEvent.HasSubscribers()) shootingButtonClickedEvent.Raise(index);
    }
    static void StopShooting() {
        if (stopShootingEvent.HasSubscribers()) stopShootingEvent.Raise();
    }
    static void BrakePressed(bool isBrakeDown) {
        if (brakeButtonClickedEvent.HasSubscribers()) brakeButtonClickedEvent.Raise(isBrakeDown);
    }
};
