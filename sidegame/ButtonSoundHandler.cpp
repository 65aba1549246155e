#include "sidegame/ButtonSoundHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sidegame/SniperSoundManager.h"

namespace {

// One handler shared by every button; it asks for the manager at click time, since it may be gone by then.
void PlayClick() {
    if (SniperSoundManager::Instance) SniperSoundManager::Instance->PlayButtonSound();
}

}  // namespace

void ButtonSoundHandler::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    if (button && SniperSoundManager::Instance) button->onClick.AddListener(PlayClick);
}
