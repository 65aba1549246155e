/*
 * Records a gun preview's starting pose and restores it on request.
 */
#include "sidegame/ShopGunEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ShopGunEntity::Start() {
    pos = transform().position();
    qat = transform().rotation();
    if (!gun) gun = GetComponent<RotateAroundGun>();
    started_ = true;
}

void ShopGunEntity::ResetAndStop() {
    // A reset that comes before Start records the pose first.
    if (!started_) Start();
    if (gun) gun->SetEnabled(false);
    transform().SetPositionAndRotation(pos, qat);
    if (Bullet) Bullet->SetActive(true);
}
