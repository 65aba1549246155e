/*
 * Routes music to the shared SoundManager and plays effects on this object's own source. A missing
 * manager or source costs only the sound and leaves a warning.
 */
#include "core/GlobalSoundManager.h"

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

// Start runs after the Awake calls of objects loaded with it, which gives a SoundManager among
// them the chance to register first.
void GlobalSoundManager::Start() { playBgSound(startUpSound); }

void GlobalSoundManager::playBgSound(Clip bgSound) {
    if (SoundManager* sound = SoundManager::Instance()) sound->MisssionBgSound(std::move(bgSound), false);
    else engine::Debug::LogWarning("[sound] GlobalSoundManager: no SoundManager is running; the music stays off");
}

void GlobalSoundManager::playThisEffect(Clip clipToPlay) {
    engine::AudioSource* source = effectAudioSource.get();
    if (!source) {
        engine::Debug::LogWarning("[sound] GlobalSoundManager '" + name() + "' has no effectAudioSource set");
        return;
    }
    source->PlayOneShot(std::move(clipToPlay), 1.0f);
}

void GlobalSoundManager::playCashSound() { playThisEffect(cashSound); }
