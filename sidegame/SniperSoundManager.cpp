/*
 * Plays the side game's sounds through one source field per purpose: clicks, one-shots and music.
 * A call whose source is not set does nothing.
 */
#include "sidegame/SniperSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SniperSoundManager::Awake() {
    if (!Instance) Instance = this;
    if (!soundSource) {
        engine::GameObject* child = engine::GameObject::Create(kKillSourceName, &transform());
        auto* source = child->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = enemyKilledAudioClip;
        soundSource = source;
    }
}

void SniperSoundManager::PlayButtonSound() {
    if (!uiEffectSounds) return;
    // Stopping first makes a quick second click start the sound again from its beginning.
    uiEffectSounds->Stop();
    uiEffectSounds->Play();
}

void SniperSoundManager::PlayEnemyKilledSound() {
    if (soundSource && enemyKilledAudioClip) soundSource->PlayOneShot(enemyKilledAudioClip);
}

void SniperSoundManager::PlayOnShot(const Clip& clip) {
    if (soundSource && clip) soundSource->PlayOneShot(clip);
}

void SniperSoundManager::PlayMusic(const Clip& clip) {
    if (!gamePlayAudioSource) return;
    // The clip is assigned before Play so that the new one starts. Unlike the one-shots, a null
    // clip is not turned away here: the current music still stops.
    gamePlayAudioSource->clip = clip;
    gamePlayAudioSource->Stop();
    gamePlayAudioSource->Play();
}

void SniperSoundManager::ResumeMusic() {
    if (gamePlayAudioSource) gamePlayAudioSource->Play();
}

void SniperSoundManager::PauseMusic() {
    if (gamePlayAudioSource) gamePlayAudioSource->Pause();
}
