/*
 * Drives a car along the lane graph by moving its transform in the fixed step. PlaceOn sets the
 * starting waypoint and picks a target; FixedUpdate then senses at intervals, turns the remembered
 * result into a wanted speed, eases toward it and steps to the target, picking a random successor
 * on arrival. The lanes must be assigned before PlaceOn, which otherwise does nothing.
 */
#include "platform/traffic/TrafficDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace traffic {

namespace {

// Climbs the parents from t; t itself counts as under the root, and null gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}

// Slower than this a car is standing, not crossing; headings closer than this (cosine) run alongside or against.
constexpr float kCrossingSpeed = 0.1f;
// A cosine of 0.8 is about 37 degrees, so headings roughly 37 to 143 degrees apart count as
// crossing.
constexpr float kAlongside = 0.8f;

// The node must be valid, since it is used as an index unchecked. A dead end gives -1, which
// FixedUpdate rejects, so the car stays where it is.
int PickNext(const TrafficLanes& lanes, int node) {
    const auto& next = lanes.next[static_cast<std::size_t>(node)];
    if (next.empty()) return -1;
    return next[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(next.size())))];
}

}  // namespace

void TrafficDriver::PlaceOn(int node) {
    if (!lanes || !lanes->Valid(node)) return;
    const engine::Vector3 at = lanes->nodes[static_cast<std::size_t>(node)];
    targetNode = PickNext(*lanes, node);
    transform().SetPosition(at);
    if (lanes->Valid(targetNode)) {
        const engine::Vector3 to = lanes->nodes[static_cast<std::size_t>(targetNode)] - at;
        // Two waypoints at practically the same place give no direction, so the car keeps its old
        // rotation.
        if (to.sqrMagnitude() > 1e-6f) transform().SetRotation(engine::Quaternion::LookRotation(to));
    }
    speed = 0.0f;
}

void TrafficDriver::OnEnable() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    // A zero timer forces a look on the first driven step, so a reused car does not act on what it
    // sensed before it was put away.
    senseTimer_ = 0.0f;
}

void TrafficDriver::FixedUpdate() {
    if (!lanes || !lanes->Valid(targetNode)) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 target = lanes->nodes[static_cast<std::size_t>(targetNode)];
    engine::Vector3 to = target - transform().position();
    // Steering is flat: the car keeps its height between waypoints and takes the waypoint's height
    // on arrival.
    to.y = 0.0f;
    const float distance = to.magnitude();

    senseTimer_ -= dt;
    if (senseTimer_ <= 0.0f) {
        senseTimer_ = senseInterval;
        clear_ = ClearAhead();
        // Crossings matter only close to the waypoint, within 8 units at the default radius of 4.
        yielding = distance < yieldRadius * 2.0f && CrossingTaken(target);
    }
    // The wanted speed falls linearly between the two distances: at the defaults, 9.5 units clear
    // gives 9 * 4.5 / 9 = 4.5, and under 5 gives 0.
    float wanted = cruiseSpeed;
    const float clear = clear_;
    if (clear < stopDistance || yielding)
        wanted = 0.0f;
    else if (clear < lookAhead)
        wanted = cruiseSpeed * (clear - stopDistance) / (lookAhead - stopDistance);
    // Braking is three times as strong as speeding up, 18 against 6 units per second squared by
    // default.
    speed = engine::Mathf::MoveTowards(speed, wanted, (wanted < speed ? 3.0f : 1.0f) * acceleration * dt);

    const float step = speed * dt;
    if (step <= 0.0f) return;
    // This also catches a distance of zero, which would break the division below. The rest of the
    // step is dropped.
    if (step >= distance) {
        transform().SetPosition(target);
        targetNode = PickNext(*lanes, targetNode);
        return;
    }
    const engine::Vector3 dir = to / distance;
    transform().SetPosition(transform().position() + dir * step);
    transform().SetRotation(engine::Quaternion::LookRotation(dir));
}

// With nothing in the way the result is lookAhead itself, which FixedUpdate reads as full cruising
// speed.
float TrafficDriver::ClearAhead() const {
    const engine::Vector3 origin = transform().position() + engine::Vector3(0.0f, rayHeight, 0.0f);
    float nearest = lookAhead;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, transform().forward(), lookAhead,
                                                                     engine::Physics::DefaultRaycastLayers,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || IsUnder(&hit.collider->transform(), transform())) continue;
        nearest = std::min(nearest, hit.distance);
    }
    return nearest;
}

bool TrafficDriver::CrossingTaken(const engine::Vector3& at) const {
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, yieldRadius, engine::Physics::DefaultRaycastLayers,
                                                               engine::QueryTriggerInteraction::Ignore)) {
        if (!c || IsUnder(&c->transform(), transform())) continue;
        engine::Transform* root = &c->transform();
        while (root->parent()) root = root->parent();
        // Tag and driver are looked up on the topmost object, so a hit on a child collider still
        // finds its car.
        if (root->gameObject().CompareTag(kCarTag)) {
            // Only a car nearer to it heading elsewhere holds us (so two never wait on each other); one ahead on our lane is handled by the look-ahead.
            // It must be on its way across our heading: one standing in the next lane (behind a parked car, say)
            // would hold us for good, and one driving alongside crosses nothing.
            if (auto* other = root->gameObject().GetComponent<TrafficDriver>())
                if (other != this && other->isActiveAndEnabled() && other->targetNode != targetNode &&
                    other->speed > kCrossingSpeed &&
                    std::fabs(engine::Vector3::Dot(root->forward(), transform().forward())) < kAlongside &&
                    (root->position() - at).sqrMagnitude() < (transform().position() - at).sqrMagnitude())
                    return true;
        }
    }
    return false;
}

}  // namespace traffic
