/*
 * Starts a coroutine on each enable that adds up frame times and then plays the source found in
 * Awake.
 */
#include "core/PlayDelayedSoundOnEnable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PlayDelayedSoundOnEnable::Awake() { src = GetComponent<engine::AudioSource>(); }

void PlayDelayedSoundOnEnable::OnEnable() { StartCoroutine(PlayAfterWait()); }

engine::Coroutine PlayDelayedSoundOnEnable::PlayAfterWait() {
    float waited = 0.0f;
    while (true) {
        // Counted before the first suspension: with 0.1 s frames, a waitTime of 0.25 ends on the
        // third pass.
        waited += engine::Time::unscaledDeltaTime();
        if (waited >= waitTime) break;
        co_await nullptr;
    }
    if (engine::AudioSource* s = src.get()) s->Play();
}
