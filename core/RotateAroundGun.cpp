#include "core/RotateAroundGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void RotateAroundGun::Update() {
    auto& t = transform();
    t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0.0f, speed * engine::Time::unscaledDeltaTime(), 0.0f));
}
