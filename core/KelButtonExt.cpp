/*
 * Lets the base class finish handling the click before the sound is requested.
 */
#include "core/KelButtonExt.h"

#include "core/GlobalSoundManager.h"

void KelButtonExt::OnPointerClick(engine::ui::PointerEventData& data) {
    engine::ui::Button::OnPointerClick(data);
    if (!btnSound) return;
    if (GlobalSoundManager* sound = GlobalSoundManager::Instance()) sound->playThisEffect(btnSound);
}
