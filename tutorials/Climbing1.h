#pragma once
// The scripted tutorial robot's wall climbing, sprint, drop and glide on its rigid body. Climbing moves the
// robot in its own frame with the joystick (a sprint runs it straight up), faces the wall from its contacts,
// presses it into the wall through root motion, and climbs over the top edge with a 0.2 s tween. The drop
// turns it round, waits, pushes it off and glides it down with extra gravity and steering; the landing ends
// the drop step 0.9 s later.
// Choices: only one repeating call of the extra flying animation runs at a time (each firing re-arms it);
// "Vertical" and "Horizontal" are the engine's axes, which the on-screen joystick feeds.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ClimbingSensors.h"

class Climbing1 : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool> sprintDuringClimbingEvent;
    static inline engine::Event<bool> glidingEvent;

    engine::Ref<engine::GameObject> landingParticles;
    bool startClimbing = false;
    engine::Ref<engine::Rigidbody> rb;
    float climbSpeed = 1.0f;
    float sprintSpeed = 5.0f;
    float waitBeforeDroping = 1.5f;
    float dropOffset = 2.0f;
    float glidingRotationSpeed = 3.0f;
    float waitBeforeResettingAnimator = 0.9f;
    float climbDotParameter = 0.5f;
    engine::Vector3 WallNormal;
    bool reverseTurn = false;
    bool tweening = false;
    engine::Ref<ClimbingSensors> climbingSensors;
    engine::Ref<engine::Animator> MainAnimator;
    float ClimbingForwardSpeed = 3.0f;
    bool isSprinting = false;
    bool isGliding = false;
    bool isGrounded = false;
    bool isDropButtonPressed = false;
    bool componentsEnabled = true;
    bool flyingAnimationsPlayed = false;
    engine::Ref<engine::GameObject> climbingPOs;
    engine::Vector3 gravityMod{0.0f, -2.0f, 0.0f};

    bool hasWall() const { return hasWall_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(engine::Collision& collision) override { FaceWall(collision.contacts()); }
    void OnAnimatorMove() override;

    void DropButtonPressed();
    void SetSprinting(bool isSprintDown);
    void StopSprinting();
    void EnableClimbingPOs();
    void JumpExitClimbing() { startClimbing = false; }
    void CheckGrounded(bool grounded);
    void ResetAnimator();
    // The contact rule: sums the wall-like normals, flags a contact that disagrees with the sum, and turns the
    // robot to face the wall when the sensor sees one.
    void FaceWall(const std::vector<engine::ContactPoint>& contacts);

private:
    engine::Coroutine Drop();
    void ClimbOverFinished();
    bool Gliding() const { return isDropButtonPressed && isGliding && !isGrounded; }

    bool hasWall_ = false;
    engine::Subscription grounded_;
};
