#pragma once
// A car's weapon: while `shooting` is set its launcher fires weapon `index` every frame (at the launcher's own
// rate). The vehicle hand-off sets the fields directly; `StartShooting` and `StopShooting` serve the buttons
// bound in the scene. Disabling the component stops the fire.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/weapons/WeaponLauncher.h"

class FlyPlayerShooter : public engine::MonoBehaviour {
public:
    engine::Ref<platform::weapons::WeaponLauncher> weapon;
    bool shooting = false;
    int index = 0;

    void Start() override {
        if (!weapon) weapon = GetComponentInChildren<platform::weapons::WeaponLauncher>();
    }
    void Update() override {
        if (shooting && weapon) weapon->Shoot(index);
    }
    void StartShooting(int weaponIndex) {
        shooting = true;
        index = weaponIndex;
    }
    void StopShooting() { shooting = false; }
    void OnDisable() override { shooting = false; }
};
