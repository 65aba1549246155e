/*
 * SetTargetPosition arms the flight and Update carries it out, one step per frame, until arrival
 * clears flying_ and deactivates the bullet. The trail is a child of the bullet during the flight
 * and must be detached before that deactivation, or it would vanish with its parent.
 */
#include "hero/BulletProjectile.h"

#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "hero/ObjectPoolerHandler.h"

namespace QRV {

void BulletProjectile::SetTargetPosition(const engine::Vector3& hitPoint) {
    targetPosition = hitPoint;
    flying_ = true;
    lastDistance_ = engine::Vector3::Distance(transform().position(), targetPosition);
    trail = nullptr;
    ObjectPooler* pool = ObjectPoolerHandler::objectPooler();
    engine::GameObject* t = pool ? pool->GetObject(kTrailPoolId) : nullptr;
    if (!t) return;
    // Points left from the trail's previous use would otherwise show as a streak.
    if (auto* renderer = t->GetComponent<engine::TrailRenderer>()) renderer->Clear();
    t->transform().SetParent(&transform(), false);
    t->transform().SetLocalPosition(engine::Vector3::zero);
    t->transform().SetLocalEulerAngles(engine::Vector3::zero);
    t->SetActive(true);
    trail = t;
}

void BulletProjectile::Update() {
    if (!flying_) return;
    const engine::Vector3 before = transform().position();
    const engine::Vector3 step = (targetPosition - before).normalized() * (kSpeed * engine::Time::deltaTime());
    transform().SetPosition(before + step);
    // With steps of 4 units, a bullet 10 away measures 6, then 2, then 2 again on the far side;
    // that tie ends the flight.
    const float distance = engine::Vector3::Distance(transform().position(), targetPosition);
    // At the point itself the step direction is zero, so standing still counts as arriving too.
    if (distance < lastDistance_ && distance > 1e-4f) {
        lastDistance_ = distance;
        return;
    }
    flying_ = false;
    if (trail) {
        ObjectPooler* pool = ObjectPoolerHandler::objectPooler();
        engine::Transform* home = pool && pool->parentObject ? &pool->parentObject->transform() : nullptr;
        trail->transform().SetParent(home, true);
        // The callback needs its own reference because the member is cleared below, and a reused
        // bullet may hold another trail by then.
        engine::Ref<engine::GameObject> left = trail;
        engine::Tweens::DelayedCall(kTrailLinger, [left] {
            if (left) left->SetActive(false);
        }, true).SetTarget(left.get());
        trail = nullptr;
    }
    gameObject().SetActive(false);
}

}  // namespace QRV
