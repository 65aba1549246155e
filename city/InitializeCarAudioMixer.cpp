/*
 * Start passes the sound manager's mixer and group name to the car's audio, looked up here unless
 * already assigned.
 */
#include "city/InitializeCarAudioMixer.h"

#include "city/CarAudio.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"

void InitializeCarAudioMixer::Start() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (!m_CarAudio) m_CarAudio = GetComponent<CarAudio>();
    if (m_CarAudio) m_CarAudio->SetAudioMixer(sound->carRadioMixer, sound->carMixerGroupName);
}
