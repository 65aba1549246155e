/*
 * Takes a gunman from the alarm to his firing point and lets him shoot his targets one after
 * another. AlertEnemy starts the run, and ReachesAtTheGivenPoint ends it by setting completed and
 * starting Firing. From then on two things run side by side: Firing makes only the flash and
 * sound, while Update turns him and deals the damage. Death stops them through OnDeath and the
 * health checks.
 */
#include "sidegame/Mission2EnemyBehaviour.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/EnemyHealthManager.h"

namespace {
// Null for an empty reference as well as for an object without health, so callers need one check.
EnemyHealthManager* HealthOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->gameObject().GetComponent<EnemyHealthManager>() : nullptr;
}
}  // namespace

void Mission2EnemyBehaviour::Start() {
    const engine::Ref<Mission2EnemyBehaviour> self(this);
    if (!healtManager) healtManager = GetComponent<EnemyHealthManager>();
    if (healtManager) healtManager->ondeath.AddListener([self] {
            if (self) self->OnDeath();
        });
    if (!spline) spline = GetComponent<spline::splineMove>();
    if (!ragdoll) ragdoll = GetComponent<ragdoll::RagdollController>();
    // Shots on any bone count as hits on the gunman.
    if (ragdoll)
        for (auto& bone : ragdoll->bones)
            if (bone) bone->gameObject().SetTag("Enemy");
    alertRelay_ = GetComponent<AIAlertSystem>();
    // The relay is optional. Without it he can still be alerted by a direct call, as the cut-scene
    // does.
    if (alertRelay_) {
        alertListener_ = alertRelay_->bulletFiired.AddListener([self] {
            if (self) self->AlertEnemy();
        });
        subscribed_ = true;
    }
    if (!firingSource) firingSource = GetComponent<engine::AudioSource>();
}

void Mission2EnemyBehaviour::OnDisable() {
    if (subscribed_ && alertRelay_) alertRelay_->bulletFiired.RemoveListener(alertListener_);
    subscribed_ = false;
}

void Mission2EnemyBehaviour::SetShooting(bool value) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("boolShoting", value);
}

void Mission2EnemyBehaviour::AlertEnemy() {
    // The alert flag makes this a one-time event, so later shots don't send him running again.
    if (alert || !healtManager || healtManager->m_Health <= 0) return;
    alert = true;
    RunToFiringPoint();
}

void Mission2EnemyBehaviour::RunToFiringPoint() {
    // With no mover or no path he counts as already there and acts from where he stands.
    if (!spline || !manger) {
        ReachesAtTheGivenPoint();
        return;
    }
    // Clearing first keeps a repeated run from calling the arrival twice. It also removes
    // listeners that others put on this mover.
    spline->pathCompleted.RemoveAllListeners();
    spline->pathCompleted.AddListener([self = engine::Ref<Mission2EnemyBehaviour>(this)] {
        if (self) self->ReachesAtTheGivenPoint();
    });
    spline->ChangeSpeed(6.0f);
    spline->moveToPath(manger.get());
}

void Mission2EnemyBehaviour::ReachesAtTheGivenPoint() {
    // He may have died on the way.
    if (healtManager && healtManager->m_Health <= 0) return;
    SetShooting(true);
    // Without canShoot he only takes the pose: completed stays false, so Update neither turns him
    // nor deals damage.
    if (!canShoot) return;
    completed = true;
    StartCoroutine("Firing", Firing());
}

bool Mission2EnemyBehaviour::AnyTargetAlive() const {
    for (const auto& t : allEnemyTarget)
        if (auto* h = HealthOf(t); h && h->m_Health > 0) return true;
    return false;
}

engine::Coroutine Mission2EnemyBehaviour::Firing() {
    // The check comes after the shot, so he fires at least once. One round takes 0.1 + 0.05 + 0.5
    // = 0.65 s, and the pose ends when no target is alive.
    do {
        co_await engine::WaitForSeconds(0.1f);
        if (muzzleFlash) muzzleFlash->SetActive(true);
        if (firingSource) firingSource->Play();
        co_await engine::WaitForSeconds(0.05f);
        if (muzzleFlash) muzzleFlash->SetActive(false);
        co_await engine::WaitForSeconds(0.5f);
    } while (AnyTargetAlive());
    SetShooting(false);
}

void Mission2EnemyBehaviour::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) RunToFiringPoint();
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) ResetAll();

    if (!healtManager || healtManager->m_Health <= 0 || !canShoot || !completed || allEnemyTarget.empty()) return;
    // Picks the target in one frame and acts on it from the next.
    if (!target) {
        target = allEnemyTarget[static_cast<std::size_t>(i)];
        return;
    }
    EnemyHealthManager* h = HealthOf(target);
    if (!h || h->m_Health <= 0) {
        // The index stops at the last entry, so it stays valid after the last target has died.
        if (i + 1 < static_cast<int>(allEnemyTarget.size())) ++i;
        target = nullptr;
        // The next target gets the full timeToKillEnemy instead of what was left over from this
        // one.
        if (canDamage) gamePlayTimeCalculation = 0.0f;
        return;
    }
    const engine::Vector3 d = target->position() - transform().position();
    // Turns about the vertical axis only, so a height difference doesn't tilt him. A target
    // straight along +x gives atan2(1, 0), which is 90 degrees. Within about 0.0001 units there is
    // no usable direction, and he keeps his facing.
    if (d.x * d.x + d.z * d.z > 1e-8f)
        transform().SetRotation(engine::Quaternion::Euler(0.0f, std::atan2(d.x, d.z) * 57.29578f, 0.0f));
    if (!canDamage) return;
    gamePlayTimeCalculation += engine::Time::deltaTime();
    // Damage comes in single blows of 100, one each time the count passes timeToKillEnemy, and is
    // not tied to the flashes in Firing.
    if (gamePlayTimeCalculation > timeToKillEnemy) {
        h->ApplyDamage(100, false);
        gamePlayTimeCalculation = 0.0f;
    }
}

// Goes one waypoint at a time, with the finished tween calling Move for the next. The chain ends
// at the last waypoint or at an empty entry.
void Mission2EnemyBehaviour::Move() {
    if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(waypoints.size()) || !waypoints[currentWaypoint])
        return;
    engine::Transform& to = *waypoints[currentWaypoint];
    transform().SetRotation(to.rotation());
    engine::Tweens::Move(transform(), to.position(), static_cast<float>(speedToMove))
        .OnComplete([self = engine::Ref<Mission2EnemyBehaviour>(this)] {
            if (!self) return;
            if (self->currentWaypoint + 1 < static_cast<int>(self->waypoints.size())) {
                ++self->currentWaypoint;
                self->Move();
            }
        });
}

void Mission2EnemyBehaviour::ResetAll() {
    currentWaypoint = 0;
    Move();
}

// Each of these could still act on the body: the path, the firing loop, pending calls and a
// waypoint tween.
void Mission2EnemyBehaviour::OnDeath() {
    if (spline) spline->Stop();
    StopAllCoroutines();
    CancelInvoke();
    engine::Tweens::Kill(transform());
}
