/*
 * A repeating timer checks whether the hero is climbing with the look pad free, and if so asks the
 * camera for a soft reset.
 */
#include "hero/LockCameraDuringClimbing.h"

#include "engine/core/GameObject.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace QRV {

void LockCameraDuringClimbing::Start() {
    if (PlayerManager::instance && PlayerManager::instance->robotController)
        m_TaviroController = PlayerManager::instance->robotController;
    if (m_TaviroController && m_TaviroController->cameraTrans)
        if (auto* cam = m_TaviroController->cameraTrans->GetComponent<TaviroCamera>()) tqCam = cam;
    InvokeRepeating("LockCamera", kPeriod, kPeriod, [this] { LockCamera(); });
}

void LockCameraDuringClimbing::LockCamera() {
    // Climbing is tested only when the timer ticks, so a climb begun just after a tick waits
    // almost 3 s.
    if (!m_TaviroController || !tqCam || !m_TaviroController->isClimbing) return;
    if (touchPad && touchPad->held()) return;
    tqCam->SoftReset(camResetTimeInSeconds);
}

}  // namespace QRV
