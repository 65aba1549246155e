/*
 * Activates the gun object at the chosen index, keeps its gun component as currentGun and passes
 * it the hit tags.
 */
#include "sidegame/FPSEngineShooterController.h"

#include "engine/core/GameObject.h"
#include <string>

#include "engine/core/Log.h"
#include "sidegame/FPSEngineGun.h"

namespace Sarvik::Hero {

void FPSEngineShooterController::InitGun() {
    if (currentGunIndex < 0 || currentGunIndex >= static_cast<int>(Guns.size()) || !Guns[currentGunIndex]) {
        engine::Debug::LogWarning("[sidegame] gun " + std::to_string(currentGunIndex) + " is not among the rig's " +
                                  std::to_string(Guns.size()) + " guns");
        // currentGun is left as it was, so users such as the character controller must test it for
        // null.
        return;
    }
    engine::GameObject* gun = Guns[currentGunIndex].get();
    gun->SetActive(true);
    currentGun = gun->GetComponent<FPSEngineGun>();
    if (currentGun) currentGun->InitGun(enemyHitTags, civilianHitTags);
}

}  // namespace Sarvik::Hero
