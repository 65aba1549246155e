#pragma once
// A car's weapon, as far as the vehicle hand-off drives it: whether it is shooting and with which weapon.
// The launcher it fires lands with the car weapons; until then shooting sets only these fields.
#include "engine/core/MonoBehaviour.h"

class FlyPlayerShooter : public engine::MonoBehaviour {
public:
    bool shooting = false;
    int index = 0;

    void StartShooting(int weaponIndex) {
        shooting = true;
        index = weaponIndex;
    }
    void StopShooting() { shooting = false; }
    void OnDisable() override { shooting = false; }
};
