#pragma once
// A light street object (a cone, a box): kinematic until the hero or a cone touches it, then free to be pushed
// about, and kinematic again `kinematicTimeThreshold` seconds after the last touch. A cone also shoves it along
// the cone's forward direction and blows it away from the cone.
// Choices:
// - The cone's explosion force is centred on the cone, so it pushes only what lies within 20 units of it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

class AmbientKinematicBody : public engine::MonoBehaviour {
public:
    static constexpr int kIgnoreRaycastLayer = 2;

    engine::Ref<engine::Rigidbody> rb;
    float kinematicTimeThreshold = 5.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Touch(engine::GameObject& other);
    void turnKinemtic();
};
