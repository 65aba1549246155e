/*
 * Fires the gun and refills its magazine. A shot runs in a fixed order: flash, rays and visuals,
 * ammo count, sound. Each bullet is decided by a ray from the aim pivot, and the end of that ray
 * is then handed to a pooled object that starts at the muzzle, so hit and visual share an end
 * point but not a start. Reloading works only on the magazine and reserve numbers.
 */
#include "hero/RangedWeapon.h"

#include "core/BulletLine.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/IHitable.h"
#include "hero/ObjectPoolerHandler.h"

namespace QRV {

using engine::Vector3;

namespace {
// Walks up the parents starting with `t` itself, so the root counts as under itself and a null `t`
// gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

void RangedWeapon::Start() {
    if (!aud) aud = gameObject().GetComponent<engine::AudioSource>();
}

Vector3 RangedWeapon::MuzzlePosition() {
    return muzzleFlash ? muzzleFlash->transform().position() : transform().position();
}

bool RangedWeapon::Shoot(engine::Transform& aimPivot, const Vector3& aimPosition, engine::Transform& owner) {
    if (muzzleFlash) muzzleFlash->Play();
    ActualShoot(aimPivot, aimPosition, owner);
    // One call costs one round, however many bullets numOfBulletsPerShot sends out.
    currentAmmo -= 1.0f;
    if (aud) aud->Play();
    return false;
}

void RangedWeapon::ActualShoot(engine::Transform& aimPivot, const Vector3& aimPosition, engine::Transform& owner) {
    const Vector3 origin = aimPivot.position() + aimPivot.forward() * 0.5f;
    ObjectPooler* pool = ObjectPoolerHandler::objectPooler();
    // The count is a float: 2.5 fires three bullets (i = 0, 1, 2), and zero or less fires none.
    for (int i = 0; static_cast<float>(i) < numOfBulletsPerShot; ++i) {
        // The jitter moves the aim point, not the angle: a spread of 5 shifts it by up to 0.05
        // units, so the same spread bends near shots more than far ones.
        const Vector3 jitter = engine::Random::insideUnitSphere() * (spread * 0.01f);
        const Vector3 direction = ((aimPosition + jitter) - origin).normalized();
        const engine::RaycastHit* hit = nullptr;
        const auto hits = engine::Physics::RaycastAll(origin, direction, engine::Mathf::Infinity);
        for (const engine::RaycastHit& h : hits) {
            if (h.collider && IsUnder(&h.collider->transform(), owner)) continue;
            // Points into `hits`, which must therefore live until the end of this bullet's pass.
            hit = &h;
            break;
        }
        Vector3 end = origin + direction * range;
        if (hit) {
            end = hit->point;
            if (raycastShoot && hit->collider)
                if (auto* target = hit->collider->gameObject().GetComponent<IHitable>())
                    target->ApplyDamage(damage, isFireWeapon, Vector3::zero);
        }
        engine::GameObject* shot = pool ? pool->GetObject(bullet_Id) : nullptr;
        if (!shot) continue;
        const Vector3 muzzle = MuzzlePosition();
        shot->transform().SetPosition(muzzle);
        if (raycastShoot) {
            if (auto* tracer = shot->GetComponent<BulletLine>()) {
                // Measured from the muzzle rather than the ray's origin, so the tracer still meets
                // the ray's end point.
                tracer->direction = (end - muzzle).normalized();
                if (!tracer->line) tracer->line = shot->GetComponent<engine::LineRenderer>();
                if (tracer->line) {
                    if (tracer->line->positionCount() < 2) tracer->line->SetPositionCount(2);
                    tracer->line->SetPosition(0, muzzle);
                    tracer->line->SetPosition(1, end);
                }
            }
            shot->SetActive(true);
        } else {
            auto* body = shot->GetComponent<engine::Rigidbody>();
            // A pooled body can still carry speed from its last use, which would add to the new
            // push.
            if (body) body->SetVelocity(Vector3::zero);
            shot->transform().LookAt(end);
            shot->SetActive(true);
            // Must follow LookAt, because the push uses the forward direction set there.
            if (body) body->AddForce(shot->transform().forward() * (bulletSpeed * 1000.0f), engine::ForceMode::Force);
        }
    }
}

// Rounds still in the magazine are overwritten, not returned to the reserve: with a size of 30, 10
// left and 90 in reserve become 30 and 60. A reserve of 20 gives a magazine of 20 and an empty
// reserve.
void RangedWeapon::Refill(float magzineSize, bool infinityAmmo, float& currentAmmo, float& totalAmmo) {
    if (infinityAmmo) {
        currentAmmo = magzineSize;
    } else if (totalAmmo >= magzineSize) {
        currentAmmo = magzineSize;
        totalAmmo -= magzineSize;
    } else {
        currentAmmo = totalAmmo;
        totalAmmo = 0.0f;
    }
}

void RangedWeapon::ReloadWeapon() { Refill(magzineSize, infinityAmmo, currentAmmo, totalAmmo); }

}  // namespace QRV
