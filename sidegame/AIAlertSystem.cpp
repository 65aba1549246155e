/*
 * Finds the gun, at once or by repeated search, and adds a single listener that passes its shots
 * on.
 */
#include "sidegame/AIAlertSystem.h"

#include "engine/core/ObjectApi.h"
#include "sidegame/Gun.h"

void AIAlertSystem::Start() {
    FindGun();
    if (!gun && !canNotAddEvent) ENGINE_INVOKE_REPEATING(FindGun, kRetryPeriod, kRetryPeriod);
}

void AIAlertSystem::FindGun() {
    ++searches_;
    if (!gun) gun = engine::FindObjectOfType<Gun>();
    if (!gun) return;
    // Ends the repeating search once a gun is known.
    ENGINE_CANCEL_INVOKE(FindGun);
    // With `canNotAddEvent` set, the gun is still looked up but never listened to.
    if (canNotAddEvent || subscribed_) return;
    listener_ = gun->OnBulletFired.AddListener([self = engine::Ref<AIAlertSystem>(this)] {
        if (self) self->OnBulletFired();
    });
    subscribed_ = true;
}

void AIAlertSystem::OnDisable() {
    if (subscribed_ && gun) gun->OnBulletFired.RemoveListener(listener_);
    subscribed_ = false;
}
