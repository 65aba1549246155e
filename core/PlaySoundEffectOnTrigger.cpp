/*
 * Turns the player's entry into a trigger volume into a request for one indexed effect; without a
 * sound manager it stays silent.
 */
#include "core/PlaySoundEffectOnTrigger.h"

#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "engine/physics/Collider.h"

void PlaySoundEffectOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TQConstants::PLAYER_TAG)) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(static_cast<int>(sfxToPlay));
}
