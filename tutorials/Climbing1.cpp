/*
 * Moves the tutorial robot through climbing, dropping, gliding and landing, with a few shared
 * flags choosing the phase. While startClimbing is set, Update moves the robot, FaceWall turns it
 * to the wall and OnAnimatorMove sets its velocity. Drop ends the climb and starts the glide,
 * which Update steers and FixedUpdate pulls down. A ground report then reaches CheckGrounded,
 * which ends the glide and schedules ResetAnimator to complete the step.
 */
#include "tutorials/Climbing1.h"

#include <algorithm>

#include "core/TQConstants.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "hero/RopeMoves.h"
#include "hero/Tweener.h"
#include "tutorials/GroundCheckerScriptTutorial.h"
#include "tutorials/TutorialController.h"

void Climbing1::Start() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
    if (!MainAnimator) MainAnimator = gameObject().GetComponent<engine::Animator>();
}

void Climbing1::OnEnable() {
    grounded_ = GroundCheckerScriptTutorial::isPlayerGroundedEvent.Subscribe([this](bool g) { CheckGrounded(g); });
}

void Climbing1::OnDisable() { grounded_.Reset(); }

void Climbing1::Update() {
    const float dt = engine::Time::deltaTime();
    if (MainAnimator && MainAnimator->GetBool(TQConstants::RopeFlying)) {
        if (!flyingAnimationsPlayed) {
            flyingAnimationsPlayed = true;
            CancelInvoke("PlayAdditional");
            // The first firing comes after 1 s and clears the flag, so the next Update cancels
            // this call and arms a new one. The trigger therefore repeats about once a second, and
            // the 2 s period is not reached while frames stay short.
            InvokeRepeating("PlayAdditional", 1.0f, 2.0f, [this] {
                if (MainAnimator) MainAnimator->SetTrigger(TQConstants::playAdditionalFlyAnimations);
                flyingAnimationsPlayed = false;
            });
        }
    } else {
        flyingAnimationsPlayed = false;
        CancelInvoke("PlayAdditional");
    }

    const float vertical = engine::Input::GetAxis("Vertical");
    const float horizontal = engine::Input::GetAxis("Horizontal");
    if (Gliding()) {
        // Steering back gives 0 and full forward gives 0.5, so the glide blend stays in the lower
        // half of the input range.
        if (MainAnimator) MainAnimator->SetFloat(TQConstants::inputVertical, std::clamp(vertical, 0.0f, 0.5f));
        if (rb)
            rb->MoveRotation(rb->rotation() * engine::Quaternion::AngleAxis(horizontal * glidingRotationSpeed * dt,
                                                                            engine::Vector3::up));
    }
    // The glide is handled above this return because Drop clears startClimbing once the glide has
    // begun.
    if (!startClimbing) return;

    if (climbingSensors) {
        bool top = false;
        // FaceWall relies on the hasWall_ value from this check and leaves the robot's rotation
        // alone while it is false.
        climbingSensors->CheckWall(hasWall_, top);
        QRV::Tweener* tweener = QRV::Tweener::Instance.get();
        // The tweening flag keeps later frames from starting another climb-over while one runs.
        // Without a tweener the robot just goes on climbing.
        if (top && !tweening && tweener) {
            tweening = true;
            const engine::Vector3 upper = climbingSensors->TopPoint
                                              ? transform().InverseTransformPoint(climbingSensors->TopPoint->position())
                                              : engine::Vector3::zero;
            // The target lies two thirds of a unit beyond the top point in the robot's own frame,
            // so a local top of (0, 2, 0.3) gives about (0, 2, 0.97). Without a TopPoint it is
            // only that step forward.
            const engine::Vector3 to = transform().TransformPoint(upper + engine::Vector3::forward / 1.5f);
            tweener->MoveTo(transform(), to, 0.2f, [this] { ClimbOverFinished(); });
        }
    }

    // Drop switches root motion off for the glide, so a climb has to switch it on again.
    if (MainAnimator) MainAnimator->applyRootMotion = true;
    engine::Vector3 move;
    if (isSprinting) {
        if (MainAnimator) {
            MainAnimator->SetBool(TQConstants::isSprinting, true);
            MainAnimator->SetFloat(TQConstants::ForwardClimbing, 0.0f);
            MainAnimator->SetFloat(TQConstants::StrafeDir, 0.0f);
        }
        // A sprint ignores the joystick: at speed 5 a 0.02 s frame moves the robot 0.1 up its own
        // axis.
        move = engine::Vector3(0.0f, sprintSpeed * dt, 0.0f);
    } else {
        if (MainAnimator) {
            MainAnimator->SetBool(TQConstants::isSprinting, false);
            MainAnimator->SetFloat(TQConstants::ForwardClimbing, vertical);
            MainAnimator->SetFloat(TQConstants::StrafeDir, horizontal);
        }
        move = engine::Vector3(horizontal * climbSpeed * dt, vertical * climbSpeed * dt, 0.0f);
    }
    // During the climb-over the tween owns the position, and a move from here would pull the robot
    // off its path.
    if (tweening) return;
    const engine::Vector3 to = transform().position() + transform().TransformDirection(move);
    transform().SetPosition(to);
    // The body gets the same position as the transform so that the two don't disagree.
    if (rb) rb->SetPosition(to);
}

void Climbing1::ClimbOverFinished() {
    if (MainAnimator) MainAnimator->SetTrigger(TQConstants::isClimbingEnd);
    tweening = false;
    // Climbing ends here and not when the tween starts, so the climbing state lasts until the
    // robot is over the edge.
    startClimbing = false;
}

void Climbing1::FixedUpdate() {
    // Multiplying by the mass gives the same extra acceleration whatever the body weighs: at mass
    // 50 the default -2 becomes a force of -100.
    if (Gliding() && rb) rb->AddForce(gravityMod * rb->mass());
}

void Climbing1::FaceWall(const std::vector<engine::ContactPoint>& contacts) {
    if (!startClimbing) return;
    const RopeMoves::WallSum sum = RopeMoves::SumWallNormals(contacts, climbDotParameter);
    reverseTurn = sum.reverseTurn;
    WallNormal = sum.normal;
    // Opposing contacts can cancel to a zero sum, which has no direction to face, so the rotation
    // is kept.
    if (WallNormal == engine::Vector3::zero || !hasWall_) return;
    WallNormal = WallNormal.magnitude() > 0.00001f ? WallNormal.normalized() : engine::Vector3::zero;
    if (WallNormal == engine::Vector3::zero) return;
    // The robot looks against the normal: a wall normal of (0, 0, -1) makes it face (0, 0, 1).
    const engine::Quaternion facing = engine::Quaternion::LookRotation(-WallNormal, engine::Vector3::up);
    transform().SetRotation(facing);
    if (rb) rb->SetRotation(facing);
}

void Climbing1::OnAnimatorMove() {
    if (!startClimbing || !MainAnimator || !rb) return;
    engine::Vector3 local = transform().InverseTransformDirection(MainAnimator->velocity());
    // Sideways and vertical speed come from the animation, while the forward part is replaced by
    // the push into the wall, or by none when reverseTurn is set.
    local.z = reverseTurn ? 0.0f : ClimbingForwardSpeed;
    rb->SetVelocity(transform().TransformDirection(local));
}

void Climbing1::DropButtonPressed() {
    // A second press restarts the drop, so two runs never turn and push the robot together.
    StopCoroutine("Drop");
    StartCoroutine("Drop", Drop());
}

engine::Coroutine Climbing1::Drop() {
    startClimbing = true;
    isDropButtonPressed = true;
    // Marks a landing as still owed; CheckGrounded plays it once and sets the flag back.
    componentsEnabled = false;
    engine::Tweens::Rotate(transform(), transform().eulerAngles() + engine::Vector3(0.0f, 180.0f, 0.0f), 0.5f);
    if (MainAnimator) MainAnimator->SetTrigger(TQConstants::isDropPressed);
    co_await engine::WaitForSeconds(waitBeforeDroping);
    engine::Tweens::LocalMoveZ(transform(), transform().position().z + dropOffset, 0.5f);
    isGliding = true;
    glidingEvent.Raise(true);
    if (MainAnimator) MainAnimator->applyRootMotion = false;
    tweening = false;
    startClimbing = false;
}

void Climbing1::CheckGrounded(bool grounded) {
    isGrounded = grounded;
    if (isDropButtonPressed && grounded) {
        if (MainAnimator) MainAnimator->SetTrigger(TQConstants::isClimbingEnd);
        if (!componentsEnabled) {
            if (landingParticles) landingParticles->SetActive(true);
            isGliding = false;
            if (rb) rb->SetVelocity(engine::Vector3::zero);
            if (MainAnimator) {
                MainAnimator->SetTrigger(TQConstants::landAfterGlide);
                // Withdraws the trigger set just above, so that only the landing one is left to
                // act.
                MainAnimator->ResetTrigger(TQConstants::isClimbingEnd);
            }
            ENGINE_INVOKE(ResetAnimator, waitBeforeResettingAnimator);
            componentsEnabled = true;
        }
        isDropButtonPressed = false;
    }
    // Raised on each ground report, after the flags are updated, so a landing sends false.
    glidingEvent.Raise(isGliding);
}

void Climbing1::ResetAnimator() {
    if (MainAnimator) {
        // A trigger that no transition has used stays set and could fire in a later climb.
        MainAnimator->ResetTrigger(TQConstants::landAfterGlide);
        MainAnimator->ResetTrigger(TQConstants::isClimbingEnd);
        MainAnimator->ResetTrigger(TQConstants::isDropPressed);
        MainAnimator->SetTrigger("Reset");
    }
    if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompleted();
}

void Climbing1::SetSprinting(bool isSprintDown) {
    // Passing false doesn't end the sprint but only reports the current state; StopSprinting is
    // what clears it.
    if (isSprintDown) isSprinting = true;
    sprintDuringClimbingEvent.Raise(isSprinting);
}

void Climbing1::StopSprinting() {
    isSprinting = false;
    sprintDuringClimbingEvent.Raise(false);
}

void Climbing1::EnableClimbingPOs() {
    if (rb) {
        // Has to come before the velocity, which doesn't drive a kinematic body.
        rb->SetIsKinematic(false);
        rb->SetVelocity(engine::Vector3::zero);
    }
    if (climbingPOs) {
        transform().SetPositionAndRotation(climbingPOs->transform().position(), climbingPOs->transform().rotation());
        if (rb) {
            rb->SetPosition(climbingPOs->transform().position());
            rb->SetRotation(climbingPOs->transform().rotation());
        }
    }
    startClimbing = true;
    if (MainAnimator) MainAnimator->SetBool("Climbing", true);
}
