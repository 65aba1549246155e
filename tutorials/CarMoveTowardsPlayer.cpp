/*
 * Shows a car after a delay, eases it towards the player and turns its destruction into the end of
 * a tutorial step. The delayed call subscribes to the car's health before it shows the car and
 * sets moveCar, which lets Update move it. CarDestroyed and OnDestroy both drop the subscription.
 */
#include "tutorials/CarMoveTowardsPlayer.h"

#include <algorithm>

#include "city/TrafficCarHealth.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tutorials/TutorialController.h"

namespace QRV {

void CarMoveTowardsPlayer::Start() {
    if (car) health = car->GetComponent<TrafficCarHealth>();
}

void CarMoveTowardsPlayer::SpawnCarAndMoveTowardsPlayer(float delay) {
    engine::Tweens::DelayedCall(
        delay,
        [this] {
            if (!health && car) health = car->GetComponent<TrafficCarHealth>();
            // A non-zero handler_ means already subscribed, so a repeated spawn adds no second
            // listener.
            if (health && !handler_) handler_ = health->onDestroy.AddListener([this] { CarDestroyed(); });
            if (car) car->SetActive(true);
            moveCar = true;
        },
        true)
        .SetTarget(this);
}

void CarMoveTowardsPlayer::Update() {
    if (!moveCar || !car || !player) return;
    engine::Transform& t = car->transform();
    const float step = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    // A 0.02 s frame covers 2% of the remaining way, so the car slows as it gets near.
    t.SetPosition(engine::Vector3::Lerp(t.position(), player->transform().position(), step));
}

void CarMoveTowardsPlayer::CarDestroyed() {
    moveCar = false;
    if (health && handler_) health->onDestroy.RemoveListener(handler_);
    handler_ = 0;
    if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompletedDelayed(4.0f);
}

void CarMoveTowardsPlayer::OnDestroy() {
    if (health && handler_) health->onDestroy.RemoveListener(handler_);
    handler_ = 0;
}

}  // namespace QRV
