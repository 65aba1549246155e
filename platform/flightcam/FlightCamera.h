#pragma once
// The flight package's follow camera: while enabled it sits behind and above its target and looks ahead of
// it, its camera switched on with it. `offset` is (right, up, back) in the target's own axes, so (1, 0.7, 14)
// is 14 behind, 0.7 above and 1 to the right.
// Choice: the camera follows with no lag (the plane turns slowly enough to read).
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace platform::flightcam {

class FlightCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{1.0f, 0.7f, 14.0f};
    float lookAhead = 20.0f;

    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    void LateUpdate() override {
        engine::GameObject* t = target.get();
        if (!t) return;
        const engine::Transform& follow = t->transform();
        const engine::Vector3 at =
            follow.position() + follow.rotation() * engine::Vector3(offset.x, offset.y, -offset.z);
        const engine::Vector3 look = follow.position() + follow.forward() * lookAhead - at;
        transform().SetPositionAndRotation(at, engine::Quaternion::LookRotation(look, follow.up()));
    }

private:
    void Switch(bool on) {
        if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(on);
    }
};

}  // namespace platform::flightcam
