/*
 * Start wires the hub events and both cars to handlers and OnDestroy undoes it, while the sprint
 * press is polled in Update. Hub events are held as Subscriptions that Reset drops; the car
 * listeners are plain ids that RemoveListener needs back, with 0 meaning none. Handlers hide their
 * own button, and those that end a step report to TutorialController after a delay. The torch and
 * tornado handlers report nothing themselves.
 */
#include "tutorials/TutorialCallBacks.h"

#include "city/TrafficCarHealth.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "hero/EventManager.h"
#include "tutorials/CarMoveTowardsPlayer.h"
#include "tutorials/TutorialController.h"

namespace QRV {

namespace {
void Hide(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(false);
}
}  // namespace

void TutorialCallBacks::Start() {
    jump_ = EventManager::onJumpStarted.Subscribe([this] { JumpStarted(); });
    fireTorch_ = EventManager::fireTorchChangedEvent.Subscribe([this](bool v) { FireTorchChged(v); });
    cloth_ = EventManager::clothChangeStartedEvent.Subscribe([this] { ClothChangeEventStarted(); });
    lazer_ = EventManager::onLazerAttackUpdated.Subscribe([this](bool v) { OnLazerAttackUpdate(v); });
    tornado_ = EventManager::onTorandoChangeEvent.Subscribe([this](bool v) { OnTornadoStarted(v); });
    if (carHealth) carHandler_ = carHealth->onDestroy.AddListener([this] { OnDestroyTrafficCar(); });
    if (shootingTargetCarHealth)
        shootingCarHandler_ = shootingTargetCarHealth->onDestroy.AddListener([this] { ShootingTargetDestroyed(); });
    sprintInput = false;
}

void TutorialCallBacks::Update() {
    if (sprintInput || !engine::Input::GetButtonDown(kSprintButton)) return;
    // Latched before the handler runs, so later presses return early and a single completion is
    // scheduled.
    sprintInput = true;
    SprintStarted();
}

void TutorialCallBacks::OnDestroy() {
    jump_.Reset();
    fireTorch_.Reset();
    cloth_.Reset();
    lazer_.Reset();
    tornado_.Reset();
    RemoveCarHandlers();
}

// Checks both the id and the car, because a handler may already have removed itself and a car may
// be gone before this component is.
void TutorialCallBacks::RemoveCarHandlers() {
    if (carHandler_ && carHealth) carHealth->onDestroy.RemoveListener(carHandler_);
    if (shootingCarHandler_ && shootingTargetCarHealth)
        shootingTargetCarHealth->onDestroy.RemoveListener(shootingCarHandler_);
    carHandler_ = shootingCarHandler_ = 0;
}

void TutorialCallBacks::DelayedCall(float val, OnActionComplete callBack) {
    // The target ties the pending call to this component's life; SprintStarted depends on that,
    // since its callback captures this.
    engine::Tweens::DelayedCall(val, std::move(callBack), true).SetTarget(this);
}

void TutorialCallBacks::JumpStarted() {
    Hide(jumpButton);
    if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompletedDelayed(6.0f);
}

void TutorialCallBacks::FireTorchChged(bool val) {
    if (!val) return;
    Hide(fireTorchButton);
    if (fireTorchCar) fireTorchCar->SpawnCarAndMoveTowardsPlayer(2.0f);
}

void TutorialCallBacks::ClothChangeEventStarted() {
    if (buttonClothChange) buttonClothChange->SetActive(false);
    DelayedCall(4.0f, [] {
        if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompleted();
    });
}

// Laser changes need no action: the lesson ends when the carHealth car is destroyed, in
// OnDestroyTrafficCar.
void TutorialCallBacks::OnLazerAttackUpdate(bool) {}

void TutorialCallBacks::OnTornadoStarted(bool val) {
    if (!val) return;
    Hide(tornadoButton);
    // Only the first true value acts; a false one returns above and leaves the subscription in
    // place.
    tornado_.Reset();
}

void TutorialCallBacks::ShootingTargetDestroyed() {
    if (shootButton) shootButton->SetActive(false);
    DelayedCall(2.0f, [] {
        if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompleted();
    });
    if (shootingCarHandler_ && shootingTargetCarHealth)
        shootingTargetCarHealth->onDestroy.RemoveListener(shootingCarHandler_);
    shootingCarHandler_ = 0;
}

void TutorialCallBacks::OnDestroyTrafficCar() {
    Hide(lazerAttackButton);
    DelayedCall(3.0f, [] {
        if (TutorialController* c = TutorialController::Instance()) c->TutorialCompleted();
    });
    if (carHandler_ && carHealth) carHealth->onDestroy.RemoveListener(carHandler_);
    carHandler_ = 0;
}

// The waits add up: the button goes 3 s after the press and the completion arrives at 4 s.
void TutorialCallBacks::SprintStarted() {
    DelayedCall(3.0f, [this] {
        Hide(sprintButton);
        if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompletedDelayed(1.0f);
    });
}

}  // namespace QRV
