/*
 * Hooks the toggle's change event at start and answers a switch to on with a one-shot through the
 * sound manager's effects source. An object without a toggle gets no listener.
 */
#include "core/PlayToggleSoundOnClick.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

void PlayToggleSoundOnClick::Start() {
    m_Toggle = GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* toggle = m_Toggle.get())
        toggle->onValueChanged.AddListener(&PlayToggleSoundOnClick::PlayClickSound);
}

void PlayToggleSoundOnClick::PlayClickSound(bool isOn) {
    if (!isOn) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->EffectsSounds(sound->mapButtonSound);
}
