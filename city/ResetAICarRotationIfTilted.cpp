/*
 * Adds up a car's tilted time and, past a limit, sets it upright on its present heading.
 */
#include "city/ResetAICarRotationIfTilted.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "engine/core/Time.h"

using namespace engine;

void ResetAICarRotationIfTilted::Start() {
    if (!m_RigidBody) m_RigidBody = GetComponent<Rigidbody>();
    resettedRotation = Vector3(0.0f, transform().localEulerAngles().y, 0.0f);
}

void ResetAICarRotationIfTilted::Update() {
    if (!m_RigidBody || m_RigidBody->isKinematic()) return;
    const Vector3 euler = transform().eulerAngles();
    // Angles run 0 to 360, so a lean of -45 reads as 315 and counts as upright, while 90 counts as
    // tilted.
    if (euler.z <= 60.0f || euler.z >= 300.0f) return;
    resetTime += Time::deltaTime();
    if (resetTime <= kResetAfter) return;
    const Vector3 at = transform().position() + Vector3(0.0f, kLift, 0.0f);
    const Quaternion upright = Quaternion::Euler(0.0f, euler.y, 0.0f);
    transform().SetPositionAndRotation(at, upright);
    // The body gets the same pose as the transform, so physics does not carry on from the tilted
    // one.
    m_RigidBody->SetPosition(at);
    m_RigidBody->SetRotation(upright);
    resetTime = 0.0f;
}
