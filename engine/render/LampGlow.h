#pragma once
// A lamp mesh that shows whether its light is on: `onColour` while `light` is enabled on an active object,
// `offColour` otherwise (brake and reverse lamps follow the lights the car controller switches).
//
// Choices worth knowing:
// - Checked in LateUpdate, after the controller has switched its lights; the colour is set only on a change,
//   on this renderer's own copy of the material.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Light;

class LampGlow : public MonoBehaviour {
public:
    Ref<Light> light;
    Color onColour{1.0f, 0.1f, 0.05f, 1.0f};
    Color offColour{0.35f, 0.04f, 0.03f, 1.0f};

    bool lit() const { return lit_; }
    void LateUpdate() override;
    void Start() override;

private:
    void Show(bool on);
    bool lit_ = false;
};

}  // namespace engine
