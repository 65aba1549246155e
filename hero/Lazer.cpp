#include "hero/Lazer.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/IHitable.h"

namespace QRV {

using engine::Vector3;

namespace {
// The destination is usually a point on a surface the camera's ray found; the beam's ray reaches a hair past
// it, or rounding leaves that surface just out of reach.
constexpr float kReachPast = 0.05f;

bool IsUnder(const engine::Transform* t, const engine::Transform* root) {
    for (; t && root; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

void Lazer::Play(const Vector3& origin, const Vector3& destination) {
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, origin);
        line->SetPosition(1, destination);
    }
    const Vector3 toEnd = destination - origin;
    const float distance = toEnd.magnitude();
    if (distance > 1e-4f) {
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, toEnd / distance, distance + kReachPast)) {
            if (!hit.collider || IsUnder(&hit.collider->transform(), owner.get())) continue;
            if (auto* target = hit.collider->gameObject().GetComponent<IHitable>())
                target->ApplyDamage(lazerDamage, fireWeapon, Vector3::zero);
            break;
        }
    }
    if (endParticel) {
        endParticel->transform().SetPosition(destination);
        if (distance > 1e-4f) endParticel->transform().SetRotation(engine::Quaternion::LookRotation(toEnd * -1.0f));
    }
}

}  // namespace QRV
