/*
 * Each enable resets the hero to a fixed yaw; each frame then turns horizontal mouse movement into
 * a spin value from -1 to 1 and adds it to the yaw.
 */
#include "shop/CharacterRotator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void CharacterRotator::OnEnable() {
    mouseAxisValue = finalRotationValue = 0.0f;
    engine::Transform& t = transform();
    const engine::Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, yEulerOnEnable, e.z});
}

void CharacterRotator::Update() {
    // While rotation is off the fade stops too, so a leftover spin resumes when it is switched on
    // again.
    if (!canRotate) return;
    const float dt = engine::Time::unscaledDeltaTime();
    mouseAxisValue = engine::Input::GetAxis("Mouse X");
    // A drag sets the value; without one it fades, as a fade restarted each frame over the deceleration time.
    if (mouseAxisValue != 0.0f) finalRotationValue = std::clamp(mouseAxisValue, -1.0f, 1.0f);
    else if (decelerationSpeed > 0.0f) finalRotationValue -= finalRotationValue * std::min(1.0f, dt / decelerationSpeed);
    else finalRotationValue = 0.0f;
    // With value 1, speed 50 and a 0.02 s frame, the yaw grows by 1 degree.
    engine::Transform& t = transform();
    const engine::Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y + finalRotationValue * speed * dt, e.z});
}
