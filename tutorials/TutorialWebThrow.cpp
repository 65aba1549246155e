/*
 * Works in two phases joined by the stored aim point. ThrowWEb fixes the aim and starts the
 * animation; ThrowRopeHere then launches a ball toward that same point, so camera movement in
 * between does not change the target. ThrowWEb has to come first, since until then the aim is the
 * world origin.
 */
#include "tutorials/TutorialWebThrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "tutorials/TutorialController.h"

void TutorialWebThrow::ThrowWEb() {
    for (const auto& p : particles)
        if (p) p->Play();
    engine::Vector3 aim = transform().position() + transform().forward() * maxDistance;
    engine::Vector3 direction = transform().forward();
    if (camera) {
        const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
        engine::RaycastHit hit;
        aim = engine::Physics::Raycast(ray, hit, maxDistance) ? hit.point : ray.GetPoint(maxDistance);
        direction = ray.direction;
    }
    // Dropping y keeps the body upright when the view tilts. Looking straight up or down leaves
    // almost no horizontal part and so no heading, and the turn is skipped.
    engine::Vector3 flat(direction.x, 0.0f, direction.z);
    if (rigidbody && flat.sqrMagnitude() > 1e-8f)
        rigidbody->transform().SetRotation(engine::Quaternion::LookRotation(flat.normalized(), engine::Vector3::up));
    aimX = aim.x;
    aimY = aim.y;
    aimZ = aim.z;
    if (webButton) webButton->SetActive(false);
    if (anim) anim->CrossFade("FireBall", 0.02f);
}

void TutorialWebThrow::ThrowRopeHere(bool right) {
    if (!right) {
        const engine::Transform* hand = anim ? anim->GetBoneTransform(engine::HumanBodyBones::LeftHand) : nullptr;
        const engine::Transform& from = hand ? *hand : transform();
        Throw(from.position(), from.rotation(), kLeftForce);
        StopParticles();
        return;
    }
    const engine::Transform& from = webPoint ? *webPoint : transform();
    Throw(from.position(), from.rotation(), kRightForce);
    StopParticles();
    // Scheduled even if Throw gave up early, so a missing template does not keep the step from
    // ending. The controller is looked up when the delay runs out.
    engine::Tweens::DelayedCall(
        4.0f, [] { if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompleted(); }, true)
        .SetTarget(this);
}

void TutorialWebThrow::Throw(const engine::Vector3& position, const engine::Quaternion& rotation, float force) {
    if (!fireBall) {
        engine::Debug::LogWarning("[tutorial] the fire-ball lesson has no fire-ball template");
        return;
    }
    engine::GameObject* ball = engine::Instantiate(fireBall, position, rotation);
    if (!ball) return;
    auto* body = ball->GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Debug::LogWarning("[tutorial] the fire-ball template has no rigid body; the ball is not thrown");
        return;
    }
    const engine::Vector3 along = aimPoint() - position;
    // The force follows the ball's own forward axis, so the ball is turned to the aim first. If
    // the aim practically coincides with the start position, the rotation it was created with
    // stays.
    if (along.sqrMagnitude() > 1e-8f) ball->transform().SetRotation(engine::Quaternion::LookRotation(along.normalized()));
    body->AddForce(ball->transform().forward() * force);
    ++ballsThrown_;
}

void TutorialWebThrow::StopParticles() {
    for (const auto& p : particles)
        if (p) p->Stop();
}
