/*
 * Runs the tornado as a toggle over a meter counted in seconds. FixedUpdateSteps reads the press,
 * starts or ends the tornado, moves the meter and then publishes the result in the controller's
 * isTornadoActive. Death and the end event stop it from outside that step. Each start or end
 * switches the models, the buttons and the value-change event together.
 */
#include "hero/TornadoAbility.h"

#include "engine/core/Time.h"
#include "hero/EventManager.h"
#include "hero/TaviroController.h"

namespace QRV {

void TornadoAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // The handler captures this on an event the ability does not own, so OnDestroy has to drop it.
    endSubscription_ = EventManager::endTornadoEvent.Subscribe([this] { HardEndTornado(); });
    tornadoLocalTimer = torandoTimer;
}

void TornadoAbility::OnDestroy() { endSubscription_.Reset(); }

bool TornadoAbility::ChangeDoAction() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    // The gap between the two limits keeps a drained tornado from restarting at once: from just
    // under 2 the meter needs a little over 3 seconds of refill to pass 5.
    return !c.customAction && c.isGrounded && !c.isDead && tornadoLocalTimer > kMinimumToStart;
}

void TornadoAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    TaviroController& c = *playerController;
    tornadoInput = c.actualInput.tornadoInput;
    // Each step with the input set toggles, so the input must be true for a single step per press.
    if (tornadoInput) {
        if (isDoingTornado) {
            // Cleared before EndTornado, which hands this flag on to the buttons and the event.
            isDoingTornado = false;
            EndTornado();
        } else {
            isDoingTornado = true;
            if (ChangeDoAction())
                StartTornado();
            else
                isDoingTornado = false;
        }
    }
    // The meter and the spin run on the physics step's time: a frame's time taken once a step would empty the
    // meter several times over in one slow frame.
    const float step = engine::Time::fixedDeltaTime();
    if (isDoingTornado) {
        tornadoLocalTimer -= step;
        // A full meter of 20 lasts about 18 seconds. The step that ends the tornado still turns
        // the object once more.
        if (tornadoLocalTimer < kEndsBelow) {
            isDoingTornado = false;
            EndTornado();
        }
        if (rotatingObj) rotatingObj->transform().Rotate(engine::Vector3::up * (step * kSpinDegreesPerSecond));
    } else {
        tornadoLocalTimer += step;
        if (tornadoLocalTimer > torandoTimer) tornadoLocalTimer = torandoTimer;
    }
    c.isTornadoActive = isDoingTornado;
}

void TornadoAbility::ShowTornado(bool on) {
    if (tornadoPower) tornadoPower->SetActive(on);
    if (actualPlayer) actualPlayer->SetActive(!on);
}

void TornadoAbility::StartTornado() {
    ShowTornado(true);
    ActiveDeactiveButton(true);
    EventManager::DoFireOnTornadoValueChange(true);
}

void TornadoAbility::EndTornado() {
    ShowTornado(false);
    ActiveDeactiveButton(isDoingTornado);
    EventManager::DoFireOnTornadoValueChange(isDoingTornado);
}

void TornadoAbility::ActiveDeactiveButton(bool isT) {
    for (auto& b : buttonToTurnOn)
        if (b) b->SetActive(isT);
    for (auto& b : buttonToTurnOff)
        if (b) b->SetActive(!isT);
}

// Writes the controller's flag itself, because it can run outside FixedUpdateSteps. With no
// tornado running it still sends the false event.
void TornadoAbility::HardEndTornado() {
    isDoingTornado = false;
    ShowTornado(false);
    if (playerController) playerController->isTornadoActive = false;
    ActiveDeactiveButton(false);
    EventManager::DoFireOnTornadoValueChange(false);
}

void TornadoAbility::OnDead() {
    isDoingTornado = false;
    EndTornado();
}

}  // namespace QRV
