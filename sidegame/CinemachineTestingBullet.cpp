/*
 * Update reads the key and lets time recover, while FixedUpdate moves the object, but only once
 * move is set and while a target exists.
 */
#include "sidegame/CinemachineTestingBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using engine::Time;

void CinemachineTestingBullet::Start() { Time::SetTimeScale(1.0f); }

void CinemachineTestingBullet::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        Time::SetTimeScale(slowDownFactor);
        Time::SetFixedDeltaTime(0.02f * Time::timeScale());
        move = true;
    }
    // Unscaled time keeps the recovery independent of the slowdown it undoes: with slowDownLength
    // at 2, a real frame of 0.02 s adds 0.01 to the scale.
    const float next = Time::timeScale() + Time::unscaledDeltaTime() / slowDownLength;
    Time::SetTimeScale(engine::Mathf::Clamp(next, 0.0f, 1.0f));
}

void CinemachineTestingBullet::FixedUpdate() {
    if (!move || !target) return;
    const engine::Vector3 to = target->transform().position() - transform().position();
    if (to.magnitude() < 0.2f) {
        transform().SetPosition(target->transform().position());
    } else {
        transform().SetPosition(transform().position() + to.normalized() * 0.2f);
    }
}
