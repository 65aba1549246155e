/*
 * Listens to the shared event only while enabled, and each enable hides the hand again before
 * subscribing.
 */
#include "hero/ButtonHandAnimator.h"

#include "hero/EventManager.h"

void ButtonHandAnimator::TriggerHandAnimation() {
    if (hand) hand->SetActive(true);
}

void ButtonHandAnimator::OnEnable() {
    if (hand) hand->SetActive(false);
    subscription_ = QRV::EventManager::triggerHandAnimation.Subscribe([this] { TriggerHandAnimation(); });
}

void ButtonHandAnimator::OnDisable() { subscription_.Reset(); }
