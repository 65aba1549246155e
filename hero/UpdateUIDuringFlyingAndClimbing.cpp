/*
 * Passes the hero's rope and climbing state to the HUD: Start fetches the controller once, and
 * Update sends the flags each frame, skipping it while either side is absent.
 */
#include "hero/UpdateUIDuringFlyingAndClimbing.h"

#include "core/UIManager.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroController.h"

namespace QRV {

void UpdateUIDuringFlyingAndClimbing::Start() {
    if (PlayerManager::instance) m_TaviroController = PlayerManager::instance->robotController;
}

void UpdateUIDuringFlyingAndClimbing::Update() {
    if (!m_TaviroController || !UIManager::instance) return;
    UIManager::instance->UpdateFlyingUI(m_TaviroController->isRopeActive || m_TaviroController->isClimbing);
}

}  // namespace QRV
