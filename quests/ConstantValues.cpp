#include "quests/ConstantValues.h"

#include "city/DriveVehicleScript.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

bool ConstantValues::HasTag(const engine::Collider& collider, const char* tag) {
    if (collider.gameObject().CompareTag(tag)) return true;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body && body->gameObject().CompareTag(tag);
}

bool ConstantValues::IsPlayer(const engine::Collider& collider) {
    if (HasTag(collider, PlayerTag)) return true;
    const DriveVehicleScript* driver = DriveVehicleScript::Instance.get();
    if (!driver || !driver->isSeated()) return false;
    // Seated, the hero rides as a child of the car: the car is the collider's body (or object) above him.
    const engine::Rigidbody* body = collider.attachedRigidbody();
    const engine::Transform* car = body ? &body->transform() : &collider.transform();
    for (const engine::Transform* t = driver->transform().parent(); t; t = t->parent())
        if (t == car) return true;
    return false;
}
