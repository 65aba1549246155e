#include "sidegame/NextWaveUI.h"

#include "core/TQConstants.h"
#include "engine/core/Scene.h"

void NextWaveUI::UIShown() {
    // The city's use of the banner (career quest HUD) belongs to the city scene's own banner hook.
    if (engine::SceneManager::GetActiveScene().name() == TQConstants::ZOMBIE_MODE_SCENE_NAME) {
        eventToInvokeOnWaveUIShown.Invoke();
    }
}
