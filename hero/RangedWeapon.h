#pragma once
// A gun: its numbers, and how a shot leaves it. A ray shot (`raycastShoot`) damages what the ray hits and
// draws a pooled tracer (BulletLine) from the muzzle to the hit point, or to `range` along the shot when it
// hits nothing; otherwise a pooled projectile is aimed at that point and pushed off with `bulletSpeed` x 1000.
// The muzzle is the flash's position, or the weapon's own when it has no flash. A pool id the pool does not
// hand out skips the visual; the ray's damage still applies. Rays have no length limit: the physics layer caps
// them at its longest query. Like the aim ray, shot rays skip the owner's own colliders.
//
// Fields the hero does not read (weaponID, useIKOnIdle, bulletId, right-hand pose, bullet, notLookAtIdle,
// alwaysAim) are kept so the scene data matches the shop's and the designers' set-up.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "hero/IKSettings.h"
#include "hero/Weapon.h"

namespace QRV {

class RangedWeapon : public Weapon {
public:
    int weaponID = 0;
    bool useIKOnIdle = false;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    float fireRate = 0.1f;
    float magzineSize = 30.0f;
    float currentAmmo = 30.0f;
    float totalAmmo = 90.0f;
    engine::AnimationCurve recoilY;
    engine::AnimationCurve recoilZ;
    bool infinityAmmo = false;
    float spread = 0.0f;
    float range = 100.0f;
    float numOfBulletsPerShot = 1.0f;
    float lastFireTime = 0.0f;
    std::string bulletId;
    engine::Ref<engine::Transform> leftHandIK;
    engine::Vector3 rightHandIkPos;
    engine::Vector3 rightHandIkRotation;
    engine::Ref<engine::GameObject> bullet;
    float bulletSpeed = 1.0f;
    bool notLookAtIdle = false;
    bool alwaysAim = false;
    bool raycastShoot = true;
    std::string bullet_Id = "Rpg";
    bool isFireWeapon = false;
    IKSettings ikSettings;
    engine::Ref<engine::AudioSource> aud;

    void Start() override;
    // Flash, the shot itself, one round off the magazine, the shot sound. Always answers false.
    bool Shoot(engine::Transform& aimPivot, const engine::Vector3& aimPosition, engine::Transform& owner);
    void ActualShoot(engine::Transform& aimPivot, const engine::Vector3& aimPosition, engine::Transform& owner);
    // The same refill as the shooter's reload end.
    void ReloadWeapon();
    engine::Vector3 MuzzlePosition();

    // The refill arithmetic shared by both reload paths.
    static void Refill(float magzineSize, bool infinityAmmo, float& currentAmmo, float& totalAmmo);
};

}  // namespace QRV
