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
    const engine::GameObject* car = driver ? driver->currentCar() : nullptr;
    if (!car || !driver->isSeated()) return false;
    for (const engine::Transform* t = &collider.transform(); t; t = t->parent())
        if (&t->gameObject() == car) return true;
    return false;
}
