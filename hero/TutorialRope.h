#pragma once
// The tutorial kit character's rope: RopeManager without buttons, enemies or the airborne report, driven by
// the input button "Rope". A press shoots at the screen centre, whose ray reaches `maxRopeXZDistance`
// horizontally: a building pulls the character over to climb it (a flight of over 1 s speeds up), a car or a
// pedestrian is pulled toward him and lifted.
// Choices: the aim length clamps the ray's up component to [-1, 1] and stops at kMaxAimLength, so looking
// straight up or down casts a finite ray; the 1 s cooldown counts from the component's start (the scene's
// start); points are paid only while the scene manager exists.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/RayHitComparer.h"
#include "hero/Rope.h"
#include "platform/shooterkit/CharacterMotor.h"
#include "platform/shooterkit/ThirdPersonInput.h"

class TutorialClimbing;

class TutorialRope : public engine::MonoBehaviour {
public:
    enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };
    static inline bool isFlying = false;
    static constexpr float kMaxAimLength = 1000.0f;

    engine::Ref<engine::Camera> unityCamera;
    engine::Ref<Rope> rope;
    float maxRopeXZDistance = 100.0f;
    float ropeStartForce = 1720.0f;
    float ropeForce = 1250.0f;
    float ropeExpandTime = 0.3f;
    float ropeStaraighteningTime = 0.1f;
    RayHitComparer rayHitComparer;
    engine::Ref<engine::Rigidbody> rbody;
    engine::RaycastHit target;
    float climbDotParameter = 0.5f;
    float dragVerticalSpeedComponent = 5.0f;
    float startTime = 0.0f;
    float cooldownTime = 1.0f;
    float cooldownStartTime = 0.0f;
    engine::Ref<engine::Animator> MainAnimator;
    bool ropeIsActive = false;
    bool _hasWall = false;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    engine::Vector3 velocity;
    float ropeFlyTime = 0.0f;
    engine::Ref<TutorialClimbing> climbing;
    RopeShootState ropeState = RopeShootState::Default;
    engine::Vector3 movingTargetOffset;
    engine::Ref<shooter_kit::ThirdPersonInput> TP_Input;

    bool hasWall() const { return _hasWall; }
    void RopeFlyReshoot();
    void ShootTartget() { ShootRope(); }
    void ActivateFist(bool show);
    bool Jump() const { return false; }
    void HideShowButtons(bool) {}
    bool IsClimbAngle(const engine::Vector3& normal) const;
    engine::Vector3 targetDirection() const;
    float targetDistance() const;
    // Length of the aim ray along `direction` whose horizontal reach is maxRopeXZDistance.
    float AimLength(const engine::Vector3& direction) const;
    // Pulls a dragged body toward the character and lifts it.
    void Push(engine::Rigidbody& body, float directionMultiplier, float upMultiplier);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    void ShootRope();
    void BeginFly();
    void BeginDrag();
    void FlyStart();
    void Flight();
    void Drag();
    void Arrive();
    void CancelFlight();
    void UpdateRotation();
    void SetInputLocked(bool locked);
    void FinishCustomAction();

    engine::Ref<shooter_kit::CharacterMotor> motor_;
    engine::Ref<engine::Collider> targetCollider_;
};
