/*
 * Runs a web throw in three stages. Update checks the button, finds the aimed point and turns the
 * character; ShootWeb stores that point and starts the animation; the animation's event calls
 * ThrowRopeHere, which spawns the web and starts the timer that ends the action. `point` carries
 * the aim from the button press to the later event.
 */
#include "hero/WebThrow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "hero/Climbing.h"
#include "hero/RopeManager.h"

void WebThrow::Awake() {
    // The throw animation calls back by name.
    RegisterMessage("ThrowRopeHere", [this] { ThrowRopeHere(); });
}

void WebThrow::Start() {
    if (!TP_Input) TP_Input = GetComponent<shooter_kit::ThirdPersonInput>();
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
    if (!manager) manager = GetComponent<RopeManager>();
    if (!climbing) climbing = GetComponent<Climbing>();
    motor_ = GetComponent<shooter_kit::CharacterMotor>();
}

bool WebThrow::CanThrow() const {
    // A missing rope manager counts as idle and a missing climbing component as not climbing, but
    // without a motor the character is never grounded and cannot throw.
    const bool ropeIdle =
        !manager || (manager->ropeState == RopeManager::RopeShootState::Default && !manager->GetIfRopeActive());
    const bool grounded = motor_ && motor_->isGrounded;
    const bool onWall = climbing && climbing->startClimbing;
    return ropeIdle && grounded && !onWall;
}

void WebThrow::Update() {
    if (!engine::Input::GetButtonDown("Web") || !CanThrow() || !camera) return;
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    engine::RaycastHit hit;
    // When the ray hits nothing, the aim is the point `maxDistance` along it, so a throw at the
    // open sky still has a target.
    const engine::Vector3 aimed =
        engine::Physics::Raycast(ray, hit, maxDistance, engine::Physics::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore)
            ? hit.point
            : ray.GetPoint(maxDistance);
    engine::Vector3 flat = ray.direction;
    flat.y = 0.0f;
    // Looking straight up or down leaves no horizontal direction to face, so the character keeps
    // its rotation.
    if (flat.sqrMagnitude() > 1e-8f && rigidbody) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat));
        rigidbody->SetRotation(transform().rotation());
    }
    ShootWeb(aimed);
}

void WebThrow::ShootWeb(const engine::Vector3& target) {
    point = target;
    if (TP_Input) TP_Input->ActivatFist(false);
    if (rigidbody) rigidbody->SetVelocity(engine::Vector3::zero);
    if (anim) anim->SetTrigger("ThrowRopeHere");
    isActive = true;
    if (motor_) motor_->OnCustomAction("WebTrigger");
}

void WebThrow::ThrowRopeHere() {
    if (webTemplate) {
        engine::Transform& from = webThrowPoint ? *webThrowPoint : transform();
        if (engine::GameObject* web = engine::Instantiate(webTemplate, from.position(), from.rotation())) {
            // A target on top of the spawn point gives no direction, so the web then keeps the
            // throw point's rotation.
            if ((point - from.position()).sqrMagnitude() > 1e-8f) web->transform().LookAt(point);
            if (auto* body = web->GetComponent<engine::Rigidbody>()) body->SetRotation(web->transform().rotation());
        }
    }
    // Started even when no web was spawned, since it is what gives the motor and the fist back.
    StartCoroutine("FinishLater", FinishLater());
}

engine::Coroutine WebThrow::FinishLater() {
    // Real time, so slow motion or a paused time scale does not prolong the throw.
    co_await engine::WaitForSecondsRealtime(kFinishSeconds);
    CustomActionFinish();
}

void WebThrow::CustomActionFinish() {
    if (motor_) motor_->OnFinishCustomAction();
    if (TP_Input) TP_Input->ActivatFist(true);
    isActive = false;
}
