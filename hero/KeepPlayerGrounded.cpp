/*
 * The contact callbacks decide whether the hero should be held down and keep the answer in one
 * flag; the physics step then turns that flag into rigid body constraints. The callbacks leave the
 * body itself alone, so its constraints change in one place. Start has to run first, because it
 * records the constraints that a release goes back to.
 */
#include "hero/KeepPlayerGrounded.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
constexpr std::array<std::string_view, 3> kPushableTags = {"NPC", "Enemy", "TrafficCar"};
constexpr float kPushingVertical = 0.5f;
}  // namespace

void KeepPlayerGrounded::Start() {
    heroController = GetComponent<TaviroController>();
    heroRB = GetComponent<engine::Rigidbody>();
    if (heroRB) defaultConstraints = heroRB->constraints();
    started_ = true;
}

bool KeepPlayerGrounded::IsPushable(engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return false;
    for (std::string_view tag : kPushableTags)
        if (other->CompareTag(tag)) return true;
    return false;
}

void KeepPlayerGrounded::Report() {
    if (CollidingWithSomethingEvent.HasSubscribers()) CollidingWithSomethingEvent.Raise(forcingToStayOnGround);
}

void KeepPlayerGrounded::OnCollisionStay(engine::Collision& collision) {
    forcingToStayOnGround = false;
    if (IsPushable(collision) && heroController) {
        const TaviroController& c = *heroController;
        // Holding sprint counts as pushing even with the stick at rest, while a vertical of
        // exactly 0.5 does not.
        const bool pushing = c.actualInput.vertical > kPushingVertical || c.actualInput.sprintInput;
        forcingToStayOnGround = c.isGrounded && !c.isClimbing && !c.isRopeActive && !c.isFlying && pushing;
    }
    Report();
}

void KeepPlayerGrounded::OnCollisionExit(engine::Collision& collision) {
    if (IsPushable(collision)) forcingToStayOnGround = false;
    Report();
}

void KeepPlayerGrounded::FixedUpdate() {
    // Before Start has stored the body's own constraints, defaultConstraints is still 0, and
    // writing that would free every axis.
    if (!started_ || !heroRB) return;
    const int wanted =
        forcingToStayOnGround ? (engine::FreezePositionY | engine::FreezeRotation) : defaultConstraints;
    // The frozen set replaces the whole mask and is not added to the defaults.
    if (heroRB->constraints() != wanted) heroRB->SetConstraints(wanted);
}

}  // namespace QRV
