#pragma once
// The kit character's web throw: on "Web", while the rope is idle, the character is grounded and not climbing,
// it turns toward the screen centre, plays the throw and, at the animation's throw moment (the event
// "ThrowRopeHere"), launches a web at the aimed point; 0.4 s of real time later the throw ends.
#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "platform/shooterkit/ThirdPersonInput.h"

class Climbing;
class RopeManager;

class WebThrow : public engine::MonoBehaviour {
public:
    static constexpr float kFinishSeconds = 0.4f;

    engine::Ref<engine::Transform> webThrowPoint;
    engine::Ref<engine::Rigidbody> rigidbody;
    float coolDownTime = 0.0f;
    float maxDistance = 40.0f;
    engine::Ref<engine::Camera> camera;
    engine::Prefab webTemplate;
    engine::Ref<shooter_kit::ThirdPersonInput> TP_Input;
    bool isActive = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<RopeManager> manager;
    engine::Ref<Climbing> climbing;
    engine::Vector3 point;

    void ShootWeb(const engine::Vector3& target);
    // The throw moment, from the throw animation's event.
    void ThrowRopeHere();
    void CustomActionFinish();
    // True when "Web" may start a throw now.
    bool CanThrow() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Coroutine FinishLater();
    engine::Ref<shooter_kit::CharacterMotor> motor_;
};
