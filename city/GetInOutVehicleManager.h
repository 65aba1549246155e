#pragma once
// The vehicle-entry manager, as far as the pause manager reaches it until the vehicle subsystem lands: the
// static `instance` (the first one to wake) and the get-in step that a rewarded video for a traffic car ends in.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class GetInOutVehicleManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GetInOutVehicleManager> instance;

    bool driving = false;

    void Awake() override {
        if (!instance) instance = this;
    }
    void GetInVehicle() { driving = true; }
};
