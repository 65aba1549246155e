#pragma once
// Relays the rifle's shot event as this person's own alert. The rifle may come into the scene after the person,
// so the relay looks for it again every 0.015 s until one exists.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Gun;

class AIAlertSystem : public engine::MonoBehaviour {
public:
    static constexpr float kRetryPeriod = 0.015f;

    engine::Ref<Gun> gun;
    engine::Action<> bulletFiired;
    bool canNotAddEvent = false;

    void Start() override;
    void OnDisable() override;
    void OnBulletFired() { bulletFiired.Invoke(); }

    // How many times it looked for the rifle (tests watch the retries).
    int searches() const { return searches_; }

private:
    void FindGun();

    engine::Action<>::ListenerId listener_ = 0;
    bool subscribed_ = false;
    int searches_ = 0;
};
