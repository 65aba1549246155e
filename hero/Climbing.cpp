/*
 * Moves the character on a wall and through its glide. Update reads the stick, steers a running
 * glide or looks for a new one, and while startClimbing holds goes on to the wall sensor and
 * shifts the body by hand. The climb-over tween, a jump, a building switch and DropGlide each
 * clear startClimbing. Drop switches the listed components off; a landing seen by CheckGrounded
 * schedules ResetAnimator, which switches them on again. Many steps run as delayed calls, so
 * shared flags record what is pending and what has already been done.
 */
#include "hero/Climbing.h"

#include <algorithm>
#include <cmath>

#include "core/UIManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "hero/GroundCheckerScript.h"
#include "hero/RopeManager.h"
#include "hero/RopeMoves.h"
#include "hero/Tweener.h"

namespace {
constexpr float kCamLockDelay = 0.5f;
constexpr float kUpsideDownCheck = 3.0f;
constexpr float kGlideStartDelay = 0.2f;
constexpr float kTurnFromWallTime = 0.5f;
constexpr float kDropPushTime = 0.5f;
constexpr float kClimbOverTime = 0.2f;
constexpr float kGravityOffAfterClimbOver = 1.0f;
constexpr float kGlideAfterSprintDelay = 2.0f;
}  // namespace

void Climbing::Awake() { ropeManager = GetComponent<RopeManager>(); }

// Both handlers capture this, so their subscriptions are held in members and given up in
// OnDisable.
void Climbing::OnEnable() {
    groundedSub_ = GroundCheckerScript::isPlayerGroundedEvent.Subscribe(engine::Ref<engine::Object>(this),
                                                                        [this](bool g) { CheckGrounded(g); });
    airborneSub_ = RopeManager::robotAirborneEvent.Subscribe(engine::Ref<engine::Object>(this),
                                                             [this](bool a) { UpdateClimbingAnimations(a); });
}

void Climbing::OnDisable() {
    groundedSub_.Reset();
    airborneSub_.Reset();
}

// References that are already set are kept; only empty ones are looked up. The motor's gravity is
// remembered here because FixedUpdate overwrites it during a glide and needs the value to put
// back.
void Climbing::Start() {
    if (!m_ThirdPersonInput) m_ThirdPersonInput = GetComponent<shooter_kit::ThirdPersonInput>();
    if (!m_CharacterMotor) m_CharacterMotor = GetComponent<shooter_kit::CharacterMotor>();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!MainAnimator) MainAnimator = GetComponent<engine::Animator>();
    if (m_CharacterMotor) defaultGravity = m_CharacterMotor->Gravity;
}

void Climbing::Trigger(const char* name) {
    if (MainAnimator) MainAnimator->SetTrigger(name);
}
void Climbing::ResetTrigger(const char* name) {
    if (MainAnimator) MainAnimator->ResetTrigger(name);
}

bool Climbing::RopeActive() const { return ropeManager && ropeManager->GetIfRopeActive(); }
// A missing motor counts as airborne.
bool Climbing::Airborne() const { return !(m_CharacterMotor && m_CharacterMotor->isGrounded); }
bool Climbing::IsClimbAngle(const engine::Vector3& normal) const {
    return RopeMoves::IsClimbAngle(normal, climbDotParameter);
}

void Climbing::Update() {
    verticalInput = engine::Input::GetAxis("Vertical");
    horizontalInput = engine::Input::GetAxis("Horizontal");
    GlideSteering();
    GlideStartCheck();
    if (!startClimbing) return;
    SensorStep();
    // Tested again in case the climb ended during SensorStep; the code below must not move a body
    // that has let go.
    if (!startClimbing) return;
    canGlideAfterSprint = false;
    float pitch = transform().localEulerAngles().x;
    // Angles come as 0 to 360, so 350 becomes -10 and the tilt test works in both directions.
    if (pitch > 180.0f) pitch -= 360.0f;
    // IsInvoking keeps a single reset pending, however many frames the tilt lasts. The rope is
    // excluded because it may tilt the body.
    if (std::fabs(pitch) > 1.0f && !RopeActive() && !IsInvoking("ResetRobot"))
        ENGINE_INVOKE(ResetRobot, kUpsideDownCheck);
    if (MainAnimator) {
        MainAnimator->SetBool("isSprinting", isSprinting);
        MainAnimator->SetFloat("ForwardClimbing", isSprinting ? 0.0f : verticalInput);
        MainAnimator->SetFloat("StrafeDir", isSprinting ? 0.0f : horizontalInput);
        MainAnimator->applyRootMotion = true;
    }
    // During the climb-over the tween owns the position, and a move here would fight it.
    if (tweening || !rb) return;
    const float dt = engine::Time::deltaTime();
    // The step is in the body's own axes, so up and sideways follow the wall it faces. With
    // climbSpeed 2 and full stick, a 0.02 s frame moves 0.04 units; a sprint goes straight up and
    // ignores the stick.
    const engine::Vector3 local = isSprinting ? engine::Vector3(0.0f, sprintSpeed * dt, 0.0f)
                                              : engine::Vector3(climbSpeed * dt * horizontalInput,
                                                                climbSpeed * dt * verticalInput, 0.0f);
    const engine::Vector3 to = transform().position() + transform().TransformDirection(local);
    transform().SetPosition(to);
    rb->SetPosition(to);
}

// Runs each climbing frame: camera lock, end of a glide, wall reading, and the start of the
// climb-over when the sensor reports the top.
void Climbing::SensorStep() {
    const bool idlePad = !(touchpad && touchpad->dragged);
    if (!idlePad) climbingCamLocked = false;
    if ((verticalInput != 0.0f || horizontalInput != 0.0f || isSprinting) && idlePad && !climbingCamLocked) {
        // The flag marks a lock as pending. LockCamToPlayer clears it, so steady movement asks for
        // a lock about every half second instead of every frame.
        climbingCamLocked = true;
        ENGINE_INVOKE(LockCamToPlayer, kCamLockDelay);
    }
    if (UIManager* ui = UIManager::instance.get()) ui->EnableClimbingSprint(startClimbing);
    if (isGliding) {
        glidingEvent.Raise(true);
        // A glide that ends at a wall must stop the repeating camera lock; clearing cameraLocked
        // lets the next glide start it again.
        CancelInvoke("LockGliding");
        cameraLocked = false;
        isGliding = false;
    }
    // Without sensors top stays false, so no climb-over begins, and _hasWall keeps its last value.
    bool top = false;
    if (climbingSensors) {
        climbingSensors->CheckWall(_hasWall, top);
        ShowClimbButtons(true);
    }
    const bool rising = rb && rb->velocity().y > 0.0f;
    // A fresh reading gives either a wall or the top, so both hold together only while the sensor
    // carries a lost wall over. Space can hold off the climb-over only in those frames.
    const bool keepOn = engine::Input::GetKeyDown(engine::KeyCode::Space) && _hasWall && rising;
    if (keepOn || !startClimbing || !top || tweening || !climbingSensors || !climbingSensors->TopPoint) return;
    QRV::Tweener* tweener = QRV::Tweener::Instance.get();
    if (!tweener) return;
    // Set before the tween starts, so later frames neither move the body nor start a second tween.
    tweening = true;
    // The target is TopPoint's local position plus 0.67 forward, turned into world space by this
    // transform. That fits only if TopPoint is a direct child of the body.
    const engine::Vector3 local = climbingSensors->TopPoint->localPosition() + engine::Vector3::forward / 1.5f;
    tweener->MoveTo(transform(), transform().TransformPoint(local), kClimbOverTime, [this] {
        Trigger("isClimbingEnd");
        ResetTrigger("RopeFlyingStart");
        ResetTrigger("ReshootRope");
        tweening = false;
        startClimbing = false;
        // Rigidbody gravity is on just long enough to settle on the top; the call scheduled below
        // turns it off after 1 s.
        if (rb) rb->SetUseGravity(true);
        ReleaseCharacter();
        if (m_ThirdPersonInput)
            m_ThirdPersonInput->transform().SetLocalEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
        ENGINE_INVOKE(DisableGravity, kGravityOffAfterClimbOver);
    });
}

void Climbing::ShowClimbButtons(bool climbing) {
    if (transformationButton) transformationButton->SetActive(!climbing);
    if (jumpButton) jumpButton->SetActive(!climbing);
    if (dropButton) dropButton->SetActive(climbing);
}

void Climbing::OnCollisionStay(engine::Collision& collision) { FaceWall(collision.contacts()); }

// Stores the summed normal on every call while climbing, even when no turn follows. The zero test
// keeps an empty sum from reaching LookRotation. A wall with normal (0, 0, -1) makes the body face
// (0, 0, 1).
void Climbing::FaceWall(const std::vector<engine::ContactPoint>& contacts) {
    if (!startClimbing) return;
    const RopeMoves::WallSum sum = RopeMoves::SumWallNormals(contacts, climbDotParameter);
    WallNormal = sum.normal;
    reverseTurn = sum.reverseTurn;
    if (WallNormal == engine::Vector3::zero || !_hasWall || !canFaceWall) return;
    WallNormal = WallNormal.normalized();
    transform().SetRotation(engine::Quaternion::LookRotation(-WallNormal, engine::Vector3::up));
    if (rb) rb->SetRotation(transform().rotation());
}

void Climbing::OnAnimatorMove() {
    if (!startClimbing || !MainAnimator || !rb) return;
    engine::Vector3 local = transform().InverseTransformDirection(MainAnimator->velocity());
    // Sideways and vertical speed come from the animation, but the forward part is replaced to
    // press the body against the wall it faces, or to zero when reverseTurn is set.
    local.z = reverseTurn ? 0.0f : ClimbingForwardSpeed;
    rb->SetVelocity(transform().TransformDirection(local));
}

void Climbing::GlideStartCheck() {
    isGlidingHeight = transform().position().y >= glidingHeight;
    if (!isGlidingHeight || !Airborne() || startClimbing || RopeActive() || glideStarted) return;
    // Keeps one start pending per fall. StartGliding releases it if the conditions no longer hold,
    // and CheckGrounded on landing.
    glideStarted = true;
    ENGINE_INVOKE(StartGliding, kGlideStartDelay);
}

void Climbing::StartGliding() {
    // The conditions are tested afresh, since 0.2 s have passed and the character may have landed,
    // climbed or shot the rope.
    if (!(transform().position().y >= glidingHeight && Airborne() && !startClimbing && !RopeActive())) {
        glideStarted = false;
        return;
    }
    Trigger("Fall");
    if (m_ThirdPersonInput) {
        m_ThirdPersonInput->ActivatFist(false);
        m_ThirdPersonInput->ignoreAllInputsExceptCamera = false;
    }
    if (m_CharacterMotor) m_CharacterMotor->OnCustomAction("Drop");
    Drop(false);
}

// Serves both the button (true, valid only while climbing) and the automatic glide (false, no turn
// or push).
void Climbing::Drop(bool turnFromWall) {
    if (turnFromWall && !startClimbing) return;
    // Set for the automatic glide too, because steering, glide gravity and the landing branch all
    // require it.
    isDropButtonPressed = true;
    if (componentsEnabled) {
        EnableCharacterComponents(false);
        componentsEnabled = false;
    }
    if (turnFromWall) {
        // Half a turn about the vertical axis: a yaw of 90 goes to 270.
        const engine::Vector3 euler = transform().eulerAngles() + engine::Vector3(0.0f, 180.0f, 0.0f);
        engine::Tweens::LocalRotate(transform(), euler, kTurnFromWallTime).SetTarget(&gameObject());
    }
    Trigger("Drop");
    // With the default 1.5 s wait the 0.5 s turn is over by then, so DropGlide reads the final
    // heading. startClimbing stays set until that call.
    Invoke("DropGlide", waitBeforeDroping, [this, turnFromWall] { DropGlide(turnFromWall); });
}

void Climbing::DropGlide(bool turnFromWall) {
    if (turnFromWall) {
        // Away from the wall, whichever way it faces (the body has turned its back to it).
        engine::Vector3 away = transform().forward();
        away.y = 0.0f;
        // Guards against normalizing a near-zero vector when the body points almost straight up or
        // down.
        if (away.sqrMagnitude() > 1e-8f)
            engine::Tweens::Move(transform(), transform().position() + away.normalized() * dropOffset, kDropPushTime)
                .SetTarget(&gameObject());
    }
    isGliding = true;
    glidingEvent.Raise(true);
    LockGliding();
    if (MainAnimator) MainAnimator->applyRootMotion = false;
    // Forced so that Airborne() holds at once; otherwise steering and glide gravity would wait for
    // the motor to notice.
    if (m_CharacterMotor) m_CharacterMotor->isGrounded = false;
    tweening = false;
    startClimbing = false;
    ShowClimbButtons(false);
}

void Climbing::GlideSteering() {
    if (!(isDropButtonPressed && isGliding && Airborne() && !startClimbing) || !rb) return;
    const float dt = engine::Time::deltaTime();
    // The animator sees only a gentle forward lean: stick 1 gives 0.35, stick -1 gives 0.
    if (MainAnimator) MainAnimator->SetFloat("InputVertical", std::clamp(verticalInput, 0.0f, 0.35f));
    const engine::Quaternion turn =
        rb->rotation() * engine::Quaternion::Euler(0.0f, horizontalInput * glidingRotationSpeed * dt, 0.0f);
    rb->MoveRotation(turn);
    // Normalized, so a diagonal stick is no faster. The move is applied only with the stick
    // forward; sideways input alone just turns the body.
    const engine::Vector3 flat(horizontalInput, 0.0f, verticalInput);
    movementVector = transform().TransformDirection(flat.normalized() * forwardGlidingSpeed * dt);
    if (verticalInput > 0.0f) rb->MovePosition(rb->position() + movementVector);
    // Dragging the pad frees the camera. After release the repeating lock is scheduled once,
    // starting 1 s later.
    if (touchpad && touchpad->dragged) {
        CancelInvoke("LockGliding");
        cameraLocked = false;
    } else if (!cameraLocked) {
        cameraLocked = true;
        ENGINE_INVOKE_REPEATING(LockGliding, 1.0f, 0.1f);
    }
}

void Climbing::FixedUpdate() {
    if (!m_CharacterMotor) return;
    const bool gliding = isGliding && isDropButtonPressed && Airborne();
    // With glidingGravity 5 and multiplier 2, full forward gives 7 and full back gives 3. Outside
    // a glide the default is written back every step.
    m_CharacterMotor->Gravity = gliding ? glidingGravity + verticalInput * fakeGravityMultiplier : defaultGravity;
}

void Climbing::CheckGrounded(bool grounded) {
    isGrounded = grounded;
    if (isDropButtonPressed && grounded) {
        Trigger("isClimbingEnd");
        // False only after Drop, so this branch is the landing from a drop or glide.
        if (!componentsEnabled) {
            if (rb) rb->SetVelocity(engine::Vector3::zero);
            if (landingParticles) landingParticles->SetActive(true);
            isGliding = false;
            Trigger("LandAfterGlide");
            // Withdraws the trigger set just above, leaving LandAfterGlide to lead the landing.
            ResetTrigger("isClimbingEnd");
            ENGINE_INVOKE(ResetAnimator, waitBeforeResettingAnimator);
            CancelInvoke("LockGliding");
            cameraLocked = false;
            // Marks the landing as handled; the components themselves stay off until ResetAnimator
            // runs.
            componentsEnabled = true;
        }
        isDropButtonPressed = false;
    }
    glidingEvent.Raise(isGliding);
    if (!grounded) return;
    glideStarted = false;
    isGliding = false;
    // Repeated grounded reports do not restart the delay while one is pending.
    if (!canGlideAfterSprint && !IsInvoking("EnableGlideAfterSprint"))
        ENGINE_INVOKE(EnableGlideAfterSprint, kGlideAfterSprintDelay);
}

// Clears leftover triggers first, so none fires after the reset, then returns control and the
// switched-off components.
void Climbing::ResetAnimator() {
    ResetTrigger("LandAfterGlide");
    ResetTrigger("isClimbingEnd");
    ResetTrigger("Drop");
    Trigger("Reset");
    if (m_CharacterMotor) m_CharacterMotor->useIK = true;
    ReleaseCharacter();
    EnableCharacterComponents(true);
}

// Schedules the extra flying animation at 0.5 s and then every second; a report of false cancels
// it.
void Climbing::UpdateClimbingAnimations(bool airborne) {
    if (!airborne) {
        CancelInvoke("PlayRandomFlyingAnim");
        flyingAnimationsPlayed = false;
        return;
    }
    if (flyingAnimationsPlayed) return;
    flyingAnimationsPlayed = true;
    ENGINE_INVOKE_REPEATING(PlayRandomFlyingAnim, 0.5f, 1.0f);
}

void Climbing::PlayRandomFlyingAnim() {
    Trigger("PlayAdditional");
    flyingAnimationsPlayed = false;
}

void Climbing::ResetRobot() {
    float pitch = transform().localEulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    // Checked again because the body may have righted itself or left the wall during the 3 s
    // delay.
    if (!(std::fabs(pitch) > 1.0f && !RopeActive()) || !startClimbing) return;
    // The climb ends before the body is moved. Without a rope manager it ends where it is.
    JumpExitClimbing();
    if (!ropeManager) return;
    transform().SetPosition(ropeManager->GetRopeShootingPos());
    transform().SetLocalEulerAngles(ropeManager->GetRopeShootingRot());
    if (rb) {
        rb->SetPosition(transform().position());
        rb->SetRotation(transform().rotation());
    }
}

// The motor changes apply even when not climbing; only the exit itself tests startClimbing.
// ResetAnimator turns useIK back on.
void Climbing::JumpPressed() {
    if (m_CharacterMotor) {
        m_CharacterMotor->useIK = false;
        m_CharacterMotor->RotateInCameraDirection(true);
    }
    JumpExitClimbing();
}

void Climbing::JumpExitClimbing() {
    if (!startClimbing) return;
    isSprinting = false;
    if (MainAnimator) MainAnimator->applyRootMotion = false;
    Trigger("isClimbingEnd");
    tweening = false;
    startClimbing = false;
    ReleaseCharacter();
}

// Unlike JumpExitClimbing, leaves sprinting, root motion and the animator triggers as they are.
void Climbing::SwitchBuildingDuringClimbing() {
    if (!startClimbing) return;
    ReleaseCharacter();
    startClimbing = false;
}

void Climbing::SetSprinting(bool sprinting) {
    isSprinting = sprinting;
    sprintDuringClimbingEvent.Raise(sprinting);
}

// Shared ending for the climb-over, jump, building switch and landing reset: input is opened again
// and the normal buttons return.
void Climbing::ReleaseCharacter() {
    if (m_CharacterMotor) m_CharacterMotor->OnFinishCustomAction();
    if (m_ThirdPersonInput) {
        m_ThirdPersonInput->ignoreAllInputsExceptCamera = false;
        m_ThirdPersonInput->ActivatFist(true);
    }
    ShowClimbButtons(false);
}

void Climbing::DisableGravity() {
    if (rb) rb->SetUseGravity(false);
}

// Does not touch componentsEnabled; Drop and CheckGrounded keep that flag themselves.
void Climbing::EnableCharacterComponents(bool enable) {
    for (auto& behaviour : componentsToDisableDuringGliding)
        if (behaviour) behaviour->SetEnabled(enable);
}

void Climbing::EnableGlideAfterSprint() {
    canGlideAfterSprint = true;
    canFaceWall = true;
}

void Climbing::LockCamToPlayer() {
    climbingCamLocked = false;
    if (m_ThirdPersonCamera) m_ThirdPersonCamera->LockToPlayer();
}

void Climbing::LockGliding() {
    if (touchpad && touchpad->dragged) return;
    if (m_ThirdPersonCamera) m_ThirdPersonCamera->GlidingLock();
}

// Ground counterpart of the lock in SensorStep. LockCamToPlayer does not clear groundedCamLocked,
// so after one lock the next waits for a drag.
void Climbing::UpdateCameraLocking() {
    const bool idlePad = !(touchpad && touchpad->dragged);
    if (!idlePad) groundedCamLocked = false;
    if (isGrounded && !isGliding && verticalInput != 0.0f && idlePad && !groundedCamLocked) {
        groundedCamLocked = true;
        ENGINE_INVOKE(LockCamToPlayer, kCamLockDelay);
    }
}
