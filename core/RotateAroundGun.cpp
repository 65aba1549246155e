/*
 * Turns a previewed weapon about its y axis: the yaw is reset on each enable, then every frame
 * adds the drag and the idle spin.
 */
#include "core/RotateAroundGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void RotateAroundGun::OnEnable() {
    auto& t = transform();
    const engine::Vector3 e = t.localEulerAngles();
    t.SetLocalRotation(engine::Quaternion::Euler(e.x, 180.0f, e.z));
}

void RotateAroundGun::Start() {
    rotaion = transform().rotation();
    rotationInitilized = true;
}

void RotateAroundGun::Update() {
    if (!canRotate) return;
    const float dt = engine::Time::deltaTime();
    const float drag = engine::Input::GetAxis("Mouse X");
    // A drag of 0.5 at speed 50 over a 0.02 s frame turns it 0.5 degrees, on top of 0.4 from the
    // spin.
    if (drag != 0.0f) transform().Rotate(engine::Vector3(0.0f, drag * speed * dt, 0.0f));
    transform().Rotate(engine::Vector3(0.0f, kSpin * dt, 0.0f));
}
