#pragma once
// The kit character's wall climbing, climbing over the top edge, dropping off into a glide and gliding down
// from a height. Climbing starts when the rope flight arrives at a building (RopeManager sets startClimbing);
// the wall sensor tells when the top is reached, and contacts turn the body to face the wall. Gliding lowers
// the kit motor's gravity and steers with the stick; landing resets the animator 2 s later.
// Choices: the HUD's sprint switch is asked for only when the HUD manager exists; "Space" is the key whose
// press keeps a rising climber from climbing over. The upside-down reset puts the character back where the
// rope was last shot at a building. Dropping off pushes the body `dropOffset` along its new heading, away
// from the wall, rather than along world z, so walls facing any way let go of it.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Collision.h"
#include "hero/ClimbingSensors.h"
#include "hero/TouchPad.h"
#include "platform/shooterkit/CharacterMotor.h"
#include "platform/shooterkit/ThirdPersonCamera.h"
#include "platform/shooterkit/ThirdPersonInput.h"

class RopeManager;

class Climbing : public engine::MonoBehaviour {
public:
    using SprintDuringClimb = engine::Event<bool>::Handler;
    using RobotGliding = engine::Event<bool>::Handler;
    static inline engine::Event<bool> sprintDuringClimbingEvent;
    static inline engine::Event<bool> glidingEvent;

    engine::Ref<engine::GameObject> landingParticles;
    engine::Ref<TouchPad> touchpad;
    std::vector<engine::Ref<engine::MonoBehaviour>> componentsToDisableDuringGliding;
    engine::Ref<RopeManager> ropeManager;
    bool startClimbing = false;
    bool climbingCamLocked = false;
    bool groundedCamLocked = false;
    engine::Ref<engine::Rigidbody> rb;
    float climbSpeed = 2.0f;
    float sprintSpeed = 5.0f;
    float waitBeforeDroping = 1.5f;
    float dropOffset = 2.0f;
    float glidingRotationSpeed = 3.0f;
    float forwardGlidingSpeed = 10.0f;
    float glidingHeight = 100.0f;
    float fakeGravityMultiplier = 2.0f;
    float verticalInput = 0.0f;
    float horizontalInput = 0.0f;
    float waitBeforeResettingAnimator = 2.0f;
    float climbDotParameter = 0.5f;
    engine::Vector3 WallNormal;
    bool reverseTurn = false;
    bool tweening = false;
    engine::Ref<ClimbingSensors> climbingSensors;
    engine::Ref<engine::Animator> MainAnimator;
    float ClimbingForwardSpeed = 3.0f;
    engine::Ref<engine::GameObject> jumpButton;
    engine::Ref<engine::GameObject> transformationButton;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<shooter_kit::ThirdPersonCamera> m_ThirdPersonCamera;
    engine::Ref<shooter_kit::ThirdPersonInput> m_ThirdPersonInput;
    engine::Ref<shooter_kit::CharacterMotor> m_CharacterMotor;
    engine::Vector3 movementVector;
    bool isSprinting = false;
    bool isGliding = false;
    bool isGrounded = false;
    bool isDropButtonPressed = false;
    bool isGlidingHeight = false;
    bool componentsEnabled = true;
    bool glideStarted = false;
    bool canGlideAfterSprint = true;
    bool cameraLocked = false;
    bool canFaceWall = true;
    bool flyingAnimationsPlayed = false;
    float glidingGravity = 5.0f;
    float defaultGravity = 0.0f;

    bool hasWall() const { return _hasWall; }

    // --- bound to the HUD buttons ---
    void JumpPressed();
    void DropButtonPressed() { Drop(true); }
    void SetSprinting(bool sprinting);

    // --- called by the rope ---
    void SwitchBuildingDuringClimbing();

    void JumpExitClimbing();
    void ResetActionsAndButtons() { ReleaseCharacter(); }
    void DisableGravity();
    void EnableCharacterComponents(bool enable);
    void EnableGlideAfterSprint();
    bool IsClimbAngle(const engine::Vector3& normal) const;
    void LockCamToPlayer();
    void LockGliding();
    void UpdateCameraLocking();
    void CheckGrounded(bool grounded);
    void UpdateClimbingAnimations(bool airborne);
    // Faces the wall from a set of contacts (every contact that stays).
    void FaceWall(const std::vector<engine::ContactPoint>& contacts);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(engine::Collision& collision) override;
    void OnAnimatorMove() override;

private:
    void SensorStep();
    void GlideSteering();
    void GlideStartCheck();
    void StartGliding();
    void Drop(bool turnFromWall);
    void DropGlide(bool turnFromWall);
    void ResetRobot();
    void ResetAnimator();
    void PlayRandomFlyingAnim();
    void ReleaseCharacter();
    void ShowClimbButtons(bool climbing);
    void Trigger(const char* name);
    void ResetTrigger(const char* name);
    bool RopeActive() const;
    bool Airborne() const;

    bool _hasWall = false;
    engine::Subscription groundedSub_;
    engine::Subscription airborneSub_;
};
