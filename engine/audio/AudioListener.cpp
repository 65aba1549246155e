/*
 * Forwards the static listener settings to the current engine run's AudioWorld, which holds the
 * values and passes changes to the output.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioWorld.h"

namespace engine {

float AudioListener::volume() { return AudioWorld::Get().listenerVolume(); }
void AudioListener::SetVolume(float value) { AudioWorld::Get().SetListenerVolume(value); }
bool AudioListener::pause() { return AudioWorld::Get().listenerPaused(); }
void AudioListener::SetPause(bool value) { AudioWorld::Get().SetListenerPaused(value); }

}  // namespace engine
