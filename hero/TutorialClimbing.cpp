/*
 * Moves the character on a wall while startClimbing is set, which TutorialRope::Arrive does.
 * Update reads the sensors, moves the body with the axes and starts the tween over the top edge;
 * FaceWall turns the body from its contacts, using the _hasWall that Update last stored;
 * OnAnimatorMove sets the velocity. ClimbEnd closes the climb, both after the tween and on
 * JumpExitClimbing.
 */
#include "hero/TutorialClimbing.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "hero/RopeMoves.h"
#include "hero/Tweener.h"
#include "platform/shooterkit/ThirdPersonInput.h"

void TutorialClimbing::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!MainAnimator) MainAnimator = GetComponent<engine::Animator>();
}

bool TutorialClimbing::IsClimbAngle(const engine::Vector3& normal) const {
    return RopeMoves::IsClimbAngle(normal, climbDotParameter);
}

void TutorialClimbing::Update() {
    if (!startClimbing) return;
    bool top = false;
    if (climbingSensors) climbingSensors->CheckWall(_hasWall, top);
    const bool rising = rb && rb->velocity().y > 0.0f;
    // Pressing Space while rising on the wall holds back the climb over the edge for this frame.
    const bool keepOn = engine::Input::GetKeyDown(engine::KeyCode::Space) && _hasWall && rising;
    QRV::Tweener* tweener = QRV::Tweener::Instance.get();
    // The tweening flag stays set until ClimbEnd, so further frames at the top do not start a
    // second tween.
    if (!keepOn && top && !tweening && tweener && climbingSensors && climbingSensors->TopPoint) {
        tweening = true;
        // TopPoint's local position is treated as relative to this transform; the end point lies
        // about 0.67 units further forward.
        const engine::Vector3 local = climbingSensors->TopPoint->localPosition() + engine::Vector3::forward / 1.5f;
        tweener->MoveTo(transform(), transform().TransformPoint(local), 0.2f, [this] { ClimbEnd(); });
    }
    const float v = engine::Input::GetAxis("Vertical");
    const float h = engine::Input::GetAxis("Horizontal");
    if (MainAnimator) {
        MainAnimator->SetFloat("ForwardClimbing", v);
        MainAnimator->SetFloat("StrafeDir", h);
    }
    // During the tween the axes still feed the animator but no longer move the body, which would
    // fight the tween.
    if (tweening || !rb) return;
    // At speed 2, a 0.02 s frame and a full axis, the body moves 0.04 units along its own right or
    // up.
    const float step = climbSpeed * engine::Time::deltaTime();
    const engine::Vector3 to = transform().position() + transform().TransformDirection({step * h, step * v, 0.0f});
    transform().SetPosition(to);
    rb->SetPosition(to);
}

void TutorialClimbing::ClimbEnd() {
    if (MainAnimator) MainAnimator->SetTrigger("isClimbingEnd");
    tweening = false;
    startClimbing = false;
    // Gravity, the input lock and the fists were changed by TutorialRope::BeginFly and stay so
    // through the climb until they are restored here.
    if (rb) rb->SetUseGravity(true);
    if (auto* input = engine::FindObjectOfType<shooter_kit::ThirdPersonInput>()) {
        if (input->motor) input->motor->OnFinishCustomAction();
        input->ignoreAllInputsExceptCamera = false;
        input->ActivatFist(true);
    }
}

void TutorialClimbing::JumpExitClimbing() {
    if (startClimbing) ClimbEnd();
}

void TutorialClimbing::FaceWall(const std::vector<engine::ContactPoint>& contacts) {
    if (!startClimbing) return;
    const RopeMoves::WallSum sum = RopeMoves::SumWallNormals(contacts, climbDotParameter);
    WallNormal = sum.normal;
    reverseTurn = sum.reverseTurn;
    // A zero sum gives no direction to face, so the current rotation stays.
    if (WallNormal == engine::Vector3::zero || !_hasWall) return;
    WallNormal = WallNormal.normalized();
    transform().SetRotation(engine::Quaternion::LookRotation(-WallNormal, engine::Vector3::up));
    if (rb) rb->SetRotation(transform().rotation());
}

void TutorialClimbing::OnAnimatorMove() {
    if (!startClimbing || !MainAnimator || !rb) return;
    engine::Vector3 local = transform().InverseTransformDirection(MainAnimator->velocity());
    // The clip's sideways and vertical speed is kept, while its forward part is replaced by a
    // fixed push towards the faced wall, or by none on a reverse turn.
    local.z = reverseTurn ? 0.0f : ClimbingForwardSpeed;
    rb->SetVelocity(transform().TransformDirection(local));
}
