/*
 * Each frame the target point is flattened to this object's height, and the turn is skipped when
 * almost no horizontal distance remains.
 */
#include "city/LookAtPlayerYContrained.h"

#include "engine/core/Transform.h"

void LookAtPlayerYContrained::Update() {
    if (!target) return;
    engine::Vector3 at = target->position();
    at.y = transform().position().y;
    if ((at - transform().position()).sqrMagnitude() > 1e-8f) transform().LookAt(at);
}
