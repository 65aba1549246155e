/*
 * Steps the tracer toward its target's current position each frame, and ends it through one
 * guarded exit shared by arrival and the lifetime timer.
 */
#include "city/CustomBulletScript.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"

void CustomBulletScript::Start() { ENGINE_INVOKE(Expire, kLifeSeconds); }

void CustomBulletScript::Expire() {
    if (gone_) return;
    gone_ = true;
    engine::Destroy(&gameObject());
}

void CustomBulletScript::Update() {
    if (!target || gone_) return;
    const engine::Vector3 to = target->position();
    const engine::Vector3 delta = to - transform().position();
    // With almost no distance left there is no direction to face or normalise.
    if (delta.magnitude() > 0.00001f) {
        transform().LookAt(to);
        transform().SetPosition(transform().position() + delta.normalized() * speed * engine::Time::deltaTime());
    }
    if ((to - transform().position()).magnitude() <= kArriveDistance) Expire();
}
