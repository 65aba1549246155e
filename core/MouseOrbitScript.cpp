/*
 * Start takes the yaw and pitch from the object's own rotation, and LateUpdate rebuilds the orbit
 * from them. The rotation is applied at once; only the position is eased.
 */
#include "core/MouseOrbitScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

void MouseOrbitScript::Start() {
    const engine::Vector3 euler = transform().eulerAngles();
    // The names are crossed: x holds the turn about the vertical axis and y the tilt, which is why
    // LateUpdate passes them as Euler(y, x, 0).
    x = euler.y;
    y = euler.x;
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
    // Adds to the existing constraints, so frozen position axes stay frozen.
    if (rigidbody)
        rigidbody->SetConstraints(rigidbody->constraints() | engine::FreezeRotation);
}

void MouseOrbitScript::LateUpdate() {
    engine::Transform& self = transform();
    if (!target) {
        if (position) self.SetPositionAndRotation(position->position(), position->rotation());
        return;
    }
    const engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0.0f);
    const engine::Vector3 desired = target->position() + rotation * engine::Vector3(0.0f, 0.0f, -distance);
    self.SetRotation(rotation);
    // With xSpeed 2 and a frame of 0.02 s, 4% of the remaining gap is closed.
    self.SetPosition(engine::Vector3::Lerp(self.position(), desired, xSpeed * engine::Time::deltaTime()));
}

float MouseOrbitScript::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}
