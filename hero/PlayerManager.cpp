#include "hero/PlayerManager.h"

#include "hero/FlyingAbility.h"
#include "hero/TaviroCamera.h"

void PlayerManager::LockCameraToPlayer() {
    if (robotCam) robotCam->SoftReset(kCameraLockTime);
}

void PlayerManager::HardEndFlying() {
    if (!robotController) return;
    if (auto* flying = robotController->gameObject().GetComponent<QRV::FlyingAbility>()) flying->HardEndFlying();
}
