/*
 * Drives an enemy from alert to shooting, flight or death. Start hooks the alert, death and path
 * events; the first alert sets the pose and may start the shooting coroutine and a delayed run.
 * `dead` and the health value are tested again after delays, because the enemy can die while a
 * call is pending. `shootingRuns_` tells whether `shooting_` still names a running routine.
 */
#include "sidegame/AttackPlayerScript.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/PlayerHealthManager.h"

void AttackPlayerScript::Start() {
    if (!system_) system_ = GetComponent<AIAlertSystem>();
    const engine::Ref<AttackPlayerScript> self(this);
    if (system_) system_->bulletFiired.AddListener([self] {
            if (self) self->BulletFired();
        });
    health_ = GetComponent<EnemyHealthManager>();
    if (health_) health_->ondeath.AddListener([self] {
            if (self) self->OnDeath();
        });
    if (!move) move = GetComponent<spline::splineMove>();
    // With this option the end of the first path also leads to the run, 2 seconds later, even if
    // no shot was heard.
    if (addOnCompletListner && move) move->pathCompleted.AddListener([self] {
            if (self) self->PathComplete();
        });
}

void AttackPlayerScript::OnDestroy() { StopAllCoroutines(); }

// An enemy without a health component counts as alive.
int AttackPlayerScript::OwnHealth() const { return health_ ? health_->m_Health : 1; }

void AttackPlayerScript::SetPose(bool alerted) {
    if (perimeterName.empty()) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(perimeterName, alerted);
}

void AttackPlayerScript::BulletFired() {
    // Only the first shot alerts; later ones must not restart the shooting or push back the run.
    if (alreadyInAction) return;
    SetPose(true);
    if (shoot) StartShooting();
    if (canReactAndRun) ENGINE_INVOKE(RunAfterReaction, runAfterReactionTime);
    alreadyInAction = true;
    if (!yoyo && move) {
        // Pause keeps the place on the path, which RunAfterReaction needs for Resume; the other
        // case stops, as it moves to a new path.
        if (useSameWayPoint)
            move->Pause();
        else
            move->Stop();
    }
    ENGINE_INVOKE(InvokeLookAt, 0.5f);
}

void AttackPlayerScript::InvokeLookAt() {
    if (!target || OwnHealth() <= 0) return;
    engine::Vector3 at = target->position();
    // Levelling the target's height makes the enemy turn only about the vertical axis, without
    // tilting.
    at.y = transform().position().y;
    const engine::Vector3 d = at - transform().position();
    // Directly above or below the target there is no horizontal direction to face, so the rotation
    // stays.
    if (d.x * d.x + d.z * d.z < 1e-8f) return;
    // Radians to degrees, with 0 along +z: an offset of x 1, z 1 gives 45 degrees.
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

void AttackPlayerScript::PathComplete() { ENGINE_INVOKE(RunAfterReaction, 2.0f); }

void AttackPlayerScript::RunAfterReaction() {
    // Both an alert and a finished path can schedule this; the first call to arrive takes the
    // latch, even if the enemy turns out to be dead.
    if (canNotRunitAgain) return;
    canNotRunitAgain = true;
    if (OwnHealth() <= 0 || dead) return;
    ENGINE_CANCEL_INVOKE(RunAfterReaction);
    SetPose(false);
    if (!move) return;
    move->ChangeSpeed(4.0f);
    // Clears PathComplete too, so that reaching the end now fails the level instead of scheduling
    // another run. This drops every listener on the event, whoever added it.
    move->pathCompleted.RemoveAllListeners();
    move->pathCompleted.AddListener([self = engine::Ref<AttackPlayerScript>(this)] {
        if (self) self->FalLevel();
    });
    if (useSameWayPoint) {
        move->Resume();
        // Replaces the 4 set above; only an enemy sent to a new path runs at 4.
        move->ChangeSpeed(6.0f);
    } else if (manager) {
        move->moveToPath(manager.get());
    }
}

void AttackPlayerScript::FalLevel() {
    if (OwnHealth() <= 0 || dead) return;
    if (auto* level = GameManager::Instance()) level->OnPlayerHealthDown();
}

void AttackPlayerScript::OnDeath() {
    dead = true;
    if (shootingRuns_) StopCoroutine(shooting_);
    shootingRuns_ = false;
    if (move) move->Stop();
    TurnOffMuzzleFlash();
}

void AttackPlayerScript::SetDead(bool value) {
    const bool wasDead = dead;
    dead = value;
    // Only a change from dead to alive restarts the fire; repeating the same value does nothing.
    if (wasDead && !value) StartShooting();
}

void AttackPlayerScript::StartShooting() {
    // Stops a routine still running, so that two never fire side by side.
    if (shootingRuns_) StopCoroutine(shooting_);
    shooting_ = StartCoroutine(Shooting());
    shootingRuns_ = true;
}

// Without a target the shooter's own health decides. A target with the player's input component
// always counts as alive; any other needs a health component above 0.
bool AttackPlayerScript::TargetAlive() const {
    if (!target) return OwnHealth() > 0;
    if (target->gameObject().GetComponent<FPSInputController>()) return true;
    auto* h = target->gameObject().GetComponent<EnemyHealthManager>();
    return h && h->m_Health > 0;
}

void AttackPlayerScript::FireProjectile() {
    GameManager* level = GameManager::Instance();
    if (!level || !muzzleFlash || !target) return;
    const engine::Prefab& prefab = isHelicopter ? level->GetSecondProjectile() : level->GetPrjectileToSpawn();
    if (!prefab) return;
    engine::GameObject* shot = engine::Instantiate(prefab, muzzleFlash->transform().position(),
                                                   muzzleFlash->transform().rotation());
    if (!shot) return;
    engine::Vector3 end = target->position();
    // The scatter of up to 1.5 on x and y is for show: the damage below is dealt at launch, not
    // when the projectile lands.
    end.x += engine::Random::Range(-1.5f, 1.5f);
    end.y += engine::Random::Range(-1.5f, 1.5f);
    engine::Tweens::Move(shot->transform(), end, 0.7f);
    if (auto* player = target->gameObject().GetComponent<PlayerHealthManager>()) player->TakeDamage(kDamageToPlayer);
    // Slightly longer than the 0.7 second flight, so the projectile arrives before it is removed.
    engine::Destroy(shot, 0.8f);
}

// One round takes 0.65 to 0.85 seconds: a random 0.1 to 0.3, then 0.05 with the flash on, then
// 0.5.
engine::Coroutine AttackPlayerScript::Shooting() {
    while (true) {
        if (dead) {
            if (muzzleFlash) muzzleFlash->SetActive(false);
            break;
        }
        co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.3f));
        // SetDead(true) does not stop the coroutine, so death can come during the wait; going back
        // to the top hides the flash and ends the loop.
        if (dead) continue;
        if (muzzleFlash) muzzleFlash->SetActive(true);
        if (canDamageTarget) KillTarget();
        FireProjectile();
        co_await engine::WaitForSeconds(0.05f);
        if (muzzleFlash) muzzleFlash->SetActive(false);
        co_await engine::WaitForSeconds(0.5f);
        if (!TargetAlive()) {
            SetPose(false);
            break;
        }
    }
    shootingRuns_ = false;
}

void AttackPlayerScript::TurnOnMuzzleFlash() {
    if (muzzleFlash) muzzleFlash->SetActive(true);
    if (canDamageTarget) {
        KillTarget();
        Invoke("TurnOffMuzzleFlash", 0.05f, [this] { TurnOffMuzzleFlash(); });
    }
}

void AttackPlayerScript::KillTarget() {
    if (!target) return;
    auto* h = target->gameObject().GetComponent<EnemyHealthManager>();
    if (!h || h->m_Health <= 0) return;
    // The death call alone leaves the health as it was; zero it so the person dies once.
    h->m_Health = 0;
    h->Death(true);
}

void AttackPlayerScript::TurnOffMuzzleFlash() {
    if (muzzleFlash) muzzleFlash->SetActive(false);
}

void AttackPlayerScript::Damage() {
    if (!target) return;
    if (auto* player = target->gameObject().GetComponent<PlayerHealthManager>()) player->TakeDamage(kDamageToPlayer);
}
