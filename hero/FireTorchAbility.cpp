/*
 * A meter counted in seconds drives the shield: FixedUpdateSteps starts it on input, drains the
 * meter while it is on, ends it near empty and fills the meter while it is off. The start and end
 * methods switch the same trigger, flames and event, so they have to stay in pairs. Contacts deal
 * damage only between the two.
 */
#include "hero/FireTorchAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "hero/EventManager.h"
#include "hero/IHitable.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kFireTorchHash = engine::Animator::StringToHash("FireTorch");
constexpr float kCrossFade = 0.02f;
}  // namespace

void FireTorchAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // The meter begins full, so the shield is available from the first step.
    fireTorchLocalTimer = fireTorchTimer;
}

bool FireTorchAbility::CanDoAction() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    // The check on fireTorchActive keeps a held button from restarting the flames and raising the
    // event again at every step.
    return fireTorchLocalTimer > kMinimumToStart && c.isGrounded && fireTorchInput && !c.customAction &&
           !c.isRopeActive && !c.isAiming && !fireTorchActive && !c.isDead;
}

void FireTorchAbility::StartFireTorchAction() {
    fireTorchActive = true;
    if (fireTorchAbilityTrigger) fireTorchAbilityTrigger->SetEnabled(true);
    for (auto& ps : allFireTorchParticles)
        if (ps) {
            // Activated before Play, because particles on an inactive object do not run.
            ps->gameObject().SetActive(true);
            ps->Play();
        }
    if (anim) anim->CrossFadeInFixedTime(kFireTorchHash, kCrossFade);
    EventManager::DoFireFireTorchChanged(true);
}

void FireTorchAbility::EndFireTorchTimer() {
    fireTorchActive = false;
    // This refill also applies when death ends the shield early.
    fireTorchLocalTimer = fireTorchTimer;
    if (fireTorchAbilityTrigger) fireTorchAbilityTrigger->SetEnabled(false);
    for (auto& ps : allFireTorchParticles)
        if (ps) ps->Stop();
    if (shieldAudio) shieldAudio->Stop();
    EventManager::DoFireFireTorchChanged(false);
}

void FireTorchAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    const TaviroController& c = *playerController;
    fireTorchInput = c.actualInput.fireTorchInput;
    // Starting comes before the drain, so the first step already costs meter. From 50 down to 2
    // the shield lasts about 48 seconds.
    if (CanDoAction()) StartFireTorchAction();
    // The meter runs on the physics step's time, whatever the frame rate.
    const float step = engine::Time::fixedDeltaTime();
    if (fireTorchActive) {
        fireTorchLocalTimer -= step;
        // Played again whenever it has run out, so a clip that does not loop still covers the
        // whole shield time.
        if (shieldAudio && !shieldAudio->isPlaying()) shieldAudio->Play();
        if (fireTorchLocalTimer <= kEndsAt) EndFireTorchTimer();
    } else {
        fireTorchLocalTimer += step;
        if (fireTorchLocalTimer > fireTorchTimer) fireTorchLocalTimer = fireTorchTimer;
    }
}

void FireTorchAbility::OnCollisonEnterSteps(engine::Collision& collision) {
    if (!fireTorchActive || !playerController || playerController->isDead) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (auto* target = other->GetComponent<IHitable>()) target->ApplyDamage(kContactDamage, true, engine::Vector3::zero);
}

void FireTorchAbility::OnDead() {
    // Without this check a death with the shield off would refill the meter and announce an end
    // that had no start.
    if (fireTorchActive) EndFireTorchTimer();
}

}  // namespace QRV
