#pragma once
// The plane's guns: while the fire button is held the launcher is asked every frame for weapon `weaponIndex`
// (how often a shot leaves is the launcher's rate). Follows the fire button's events while enabled.
#include "city/ShootingButtonScript.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/weapons/WeaponLauncher.h"

class PlaneShootingScript : public engine::MonoBehaviour {
public:
    engine::Ref<platform::weapons::WeaponLauncher> m_WeaponController;
    bool shooting = false;
    int weaponIndex = 0;

    void Awake() override { m_WeaponController = GetComponentInChildren<platform::weapons::WeaponLauncher>(); }
    void OnEnable() override {
        start_ = ShootingButtonScript::shootingButtonClickedEvent.Subscribe(this, [this](int i) { StartShooting(i); });
        stop_ = ShootingButtonScript::stopShootingEvent.Subscribe(this, [this] { StopShooting(); });
    }
    void OnDisable() override {
        start_.Reset();
        stop_.Reset();
    }
    void Update() override {
        if (shooting && m_WeaponController) m_WeaponController->Shoot(weaponIndex);
    }
    void StartShooting(int index) {
        weaponIndex = index;
        shooting = true;
    }
    void StopShooting() { shooting = false; }

private:
    engine::Subscription start_, stop_;
};
