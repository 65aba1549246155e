#pragma once
// The sample set that stands beside the game's own car code: a chase camera, a door entry point and a wheel
// record of a physics car, a look-at, a paraglider switch, a camera-target follower and a root-motion switch.
// The physics-car set they serve is reduced here to what they read or write: the motor's speed, the camera
// target's target, the seated character's car and the skid-mark renderer.
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"

// --- the physics-car set, as far as the samples use it ---
class SampleCarMotor : public engine::MonoBehaviour {
public:
    float speed = 0.0f;
};

class SampleCameraTarget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
};

class SampleSeatedCharacter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> vehicle;  // the car it sits in, when in one
    bool inVehicle() const { return static_cast<bool>(vehicle); }
};

class SampleSkidmarks : public engine::MonoBehaviour {};

// --- the samples ---
class CarCamera : public engine::MonoBehaviour {
public:
    float cameraHeight = 0.0f;
    float cameraDistance = 0.0f;
    float targetOffset = 0.0f;
    engine::Ref<engine::Transform> cameraTarget;

    void LateUpdate() override;
};

struct EntryPoint {
    engine::Ref<engine::Transform> entryPoint;
    float seatHeight = 0.0f;
    bool driver = false;
    bool leftSide = false;
    bool hasDoor = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> doorModel;
    engine::Vector3 hingeAxis{0.0f, 1.0f, 0.0f};
    engine::AnimationCurve enterCurve;
    engine::AnimationCurve exitCurve;
    bool enter = false;
    bool exit = false;
    float startTime = 0.0f;
    float curveDuration = 0.0f;
};

struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> wheelModel;
    bool drive = false;
    bool powerBrake = false;
    bool fullBrake = false;
    bool steer = false;
    engine::Ref<SampleSkidmarks> skidmark;
    engine::WheelHit hit;
    engine::Vector3 lastPosition;
    int lastSkid = -1;
    bool skidding = false;
};

class LookAt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;

    void Update() override {
        if (target) transform().LookAt(*target);
    }
};

class Paraglider : public engine::MonoBehaviour {
public:
    static constexpr float kRiseSpeed = 5.0f;

    engine::Ref<engine::Animator> paraglider;
    engine::Ref<SampleCarMotor> carMotor;

    void Start() override { carMotor = gameObject().GetComponent<SampleCarMotor>(); }
    void Update() override {
        if (paraglider && carMotor) paraglider->SetBool("Rise", carMotor->speed > kRiseSpeed);
    }
};

class PlayerTracker : public engine::MonoBehaviour {
public:
    engine::Ref<SampleCameraTarget> camTarget;
    engine::Ref<SampleSeatedCharacter> playerController;

    void Update() override {
        if (!camTarget || !playerController) return;
        camTarget->target = playerController->inVehicle() ? playerController->vehicle.get() : &playerController->transform();
    }
};

class RootMotionOff : public engine::StateMachineBehaviour {
public:
    float ColliderTestTime = 0.0f;  // not read

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.applyRootMotion = false;
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.applyRootMotion = true;
    }
};
