/*
 * Plays a clip as a one-shot on the object's audio source, or nothing without one.
 */
#include "platform/shooterkit/GunSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace shooter_kit {

void GunSounds::PlayClip(const Clip& clip) {
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace shooter_kit
