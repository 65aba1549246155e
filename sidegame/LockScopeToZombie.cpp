/*
 * Switches off the player's own rotation before the controller locks the view; the pad hides even
 * if references are missing.
 */
#include "sidegame/LockScopeToZombie.h"

#include "engine/core/GameObject.h"
#include "sidegame/FPSController.h"

void LockScopeToZombie::LockPlayerToZombie() {
    if (trackPad) trackPad->SetActive(false);
    if (!player || !targetLockTransform || !fpsController) return;
    fpsController->canUpdateRotation = false;
    fpsController->LockToZombie();
}
