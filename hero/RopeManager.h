#pragma once
// The kit character's rope: aimed at the screen centre, it pulls the character through the air onto a
// building (where Climbing takes over) or drags a car, an enemy or a pedestrian toward him and throws it.
// A state machine stepped every frame while the rope is active; the rope button shows only while the aim
// ray finds a collider not tagged "DisableRope".
// Choices: points are paid only while the scene manager exists (the kill and the throw happen anyway); an
// "Enemy" without a HumanoidAi is only thrown; a target destroyed during the drag ends it without effect.
#include "engine/anim/Animator.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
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

class Climbing;
class WebThrow;

class RopeManager : public engine::MonoBehaviour {
public:
    enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };
    using RobotAirborne = engine::Event<bool>::Handler;
    static inline engine::Event<bool> robotAirborneEvent;
    static inline bool isFlying = false;

    float ForceToPull = 1000.0f;
    int ropeRayLayer = engine::Physics::DefaultRaycastLayers;
    engine::Ref<engine::Camera> unityCamera;
    engine::Ref<Rope> rope;
    float ropeForce = 1250.0f;
    float ropeStartForce = 1720.0f;
    float ropeExpandTime = 0.3f;
    float ropeStaraighteningTime = 0.1f;
    RayHitComparer rayHitComparer;
    engine::Ref<engine::Rigidbody> rbody;
    engine::RaycastHit target;
    float startTime = 0.0f;
    float waitBeforeEnablingRopeButtonAgain = 1.0f;
    engine::Ref<engine::Animator> MainAnimator;
    bool ropeIsActive = false;
    bool enableRopeButton = true;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    engine::Vector3 velocity;
    float ropeFlyTime = 0.0f;
    engine::Ref<engine::GameObject> button;
    engine::Ref<Climbing> climbing;
    engine::Ref<engine::GameObject> transformationButton;
    engine::Vector3 buildingRopeShootingPosition;
    engine::Vector3 buildingRopeShootEulerAngles;
    float maxDistance = 150.0f;
    engine::Ref<engine::Transform> cancelFlyingRayCastPoint;
    float rayLength = 5.0f;
    int ropeCancelLayer = ~0;
    RopeShootState ropeState = RopeShootState::Default;
    engine::Vector3 movingTargetOffset;
    engine::Ref<shooter_kit::ThirdPersonInput> TP_Input;

    bool hasWall() const { return _hasWall; }
    bool _hasWall = false;

    // --- bound to the rope button ---
    void RopeButtonClicked();
    void RopeFlyReshoot();
    void ShootTartget() { ShootRope(); }
    bool GetIfRopeActive() const { return ropeIsActive; }
    engine::Vector3 GetRopeShootingPos() const { return buildingRopeShootingPosition; }
    engine::Vector3 GetRopeShootingRot() const { return buildingRopeShootEulerAngles; }
    void HideShowButtons(bool show);
    void ActivateFist(bool show);
    bool Jump() const { return false; }
    engine::Vector3 targetDirection() const;
    float targetDistance() const;
    // The throw of a dragged body: away from the character, 3 m to one side.
    void Push(engine::Rigidbody& body);

    RopeManager();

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
    void Arrive(const engine::Vector3& point, const engine::Vector3& normal);
    void CancelFlight();
    void EnableRope();
    bool AimRay(engine::Ray& ray, engine::RaycastHit& hit) const;
    engine::Rigidbody& Body();
    void SetGravity(bool on);
    void CustomAction(const char* name);
    void FinishCustomAction();

    engine::Ref<shooter_kit::CharacterMotor> motor_;
    engine::Ref<engine::Collider> targetCollider_;
    bool buttonShown_ = true;
    engine::DumpSection dump_;
};
