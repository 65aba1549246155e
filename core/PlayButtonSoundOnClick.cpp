/*
 * Adds a click listener to the button found at start; the static function needs no pointer to this
 * component and looks up the sound manager at each click.
 */
#include "core/PlayButtonSoundOnClick.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void PlayButtonSoundOnClick::Start() {
    m_Button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = m_Button.get())
        button->onClick.AddListener(&PlayButtonSoundOnClick::PlayClickSound);
}

void PlayButtonSoundOnClick::PlayClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->EffectsSounds(sound->mapButtonSound);
}
