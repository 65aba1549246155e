/*
 * Update steers toward the destination and raises reachedDestination on arrival, which a navigator
 * answers with SetDestination. The stopWalking flag halts the walk, and both StopFor and OnDeath
 * set it. Coroutines handle the timed hold and the timed speed boost, so these run alongside
 * Update.
 */
#include "city/PedestrianController.h"

#include "city/WantedLevelManager.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using namespace engine;

void PedestrianController::Awake() {
    if (!pedAnim) pedAnim = GetComponent<Animator>();
}

void PedestrianController::Start() {
    movementSpeed = Random::Range(minSpeed, maxSpeed);
    if (pedAnim) {
        // The walk animation plays at the pace of the body, so a faster walker also steps faster.
        pedAnim->speed = movementSpeed;
        pedAnim->SetBool(walkingBool, true);
    }
}

void PedestrianController::Walk(bool on) {
    if (pedAnim && pedAnim->GetBool(walkingBool) != on) pedAnim->SetBool(walkingBool, on);
}

void PedestrianController::Update() {
    const Vector3 position = transform().position();
    if ((position - destination).sqrMagnitude() < 1e-10f) return;
    Vector3 flat = destination - position;
    flat.y = 0.0f;
    // Arrival is tested before stopWalking, so a pedestrian held within stopDistance still reports
    // it.
    if (flat.magnitude() < stopDistance) {
        reachedDestination = true;
        return;
    }
    if (stopWalking) {
        Walk(false);
        return;
    }
    Walk(true);
    reachedDestination = false;
    const float dt = Time::deltaTime();
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), Quaternion::LookRotation(flat),
                                                      rotationSpeed * dt));
    // The step follows the new forward axis, so the path bends toward the goal. At 120 degrees per
    // second a 0.02 s frame turns at most 2.4 degrees.
    transform().SetPosition(position + transform().forward() * (movementSpeed * dt));
}

void PedestrianController::OnDeath() {
    // A second call must not light another star or schedule another removal.
    if (dead) return;
    dead = true;
    stopWalking = true;
    if (pedAnim) pedAnim->SetBool("Death", true);
    if (WantedLevelManager* wanted = WantedLevelManager::instance.get()) wanted->m_wantedLevelUI.LightOneMore();
    Invoke("EnableReactive", kRemoveAfter, [this] { Destroy(&gameObject(), kRemoveDelay); });
}

void PedestrianController::StopMovingForLengthOfTime(float remainingTime) { StartCoroutine(StopFor(remainingTime)); }

Coroutine PedestrianController::StopFor(float remainingTime) {
    // The random offset keeps a group from stopping in step and is added to the wait as well. With
    // 10 s remaining and an offset of 0.5, the walker stops at 0.5 s and goes on at 11 s.
    const float offset = Random::Range(0.25f, 0.75f);
    co_await WaitForSeconds(offset);
    stopWalking = true;
    co_await WaitForSeconds(remainingTime + offset);
    // Death during the wait must keep the body still.
    if (!dead) stopWalking = false;
}

void PedestrianController::SetSpeed() { StartCoroutine(Boost()); }

Coroutine PedestrianController::Boost() {
    movementSpeed *= kSpeedBoost;
    if (pedAnim) pedAnim->speed = movementSpeed;
    co_await WaitForSeconds(7.0f);
    // Dividing, not restoring a saved speed, lets boosts overlap: 1 becomes 2.5, then 6.25, and
    // returns through 2.5 to 1.
    movementSpeed /= kSpeedBoost;
    if (pedAnim) pedAnim->speed = movementSpeed;
}
