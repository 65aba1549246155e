/*
 * Carries a gunman from set-up to removal. `Init` restores full health and finds the parts left
 * unset; `Attack` takes the `shot` lock, shows the flashes, fires the lines at `target` and leaves
 * two delayed calls to hide the flashes and free the lock. `Hit` merely lowers `currentHealth`, so
 * a call of `Dead` must follow for the death to take place, and `isDead` keeps that death from
 * running twice.
 */
#include "city/Enemy.h"

#include <algorithm>

#include "core/GlobalGameManager.h"
#include "core/KELUITypes.h"
#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "city/CustomBulletScript.h"
#include "hero/IHitable.h"
#include "hero/PlayerHealth.h"

void Enemy::Start() { Init(); }

// References set beforehand are kept; the animator is searched for among the children too, and
// just for the humanoid type.
void Enemy::Init() {
    if (animType == AnimationType::Humanoid && !animMechanim)
        animMechanim = gameObject().GetComponentInChildren<engine::Animator>();
    if (!audS) audS = gameObject().GetComponent<engine::AudioSource>();
    currentHealth = totalHealth;
}

void Enemy::SetUpAi() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
}

// Takes one point per call whatever the weapon and stops at 0, so the default 100 points last 100
// hits.
void Enemy::Hit() {
    if (currentHealth > 0) --currentHealth;
}

void Enemy::Move(engine::NavMeshAgent* navAgent, engine::Transform* to) {
    if (!navAgent || !to) return;
    navAgent->isStopped = false;
    navAgent->SetDestination(to->position());
}

void Enemy::Stop(engine::NavMeshAgent* navAgent) {
    if (navAgent && !navAgent->isStopped) navAgent->isStopped = true;
}

// With `fireRate` 0.5 the flashes go out after 0.5 s and the next shot can start after 1 s; calls
// in between return at once.
void Enemy::Attack() {
    if (!target || shot) return;
    shot = true;
    MuzzleFlash(true);
    if (audS) audS->Play();
    ShootLines();
    ENGINE_INVOKE(HideFlashes, fireRate);
    ENGINE_INVOKE(EndShot, 2.0f * fireRate);
}

void Enemy::MuzzleFlash(bool show) {
    for (const auto& flash : muzzleFlash)
        if (flash) flash->gameObject().SetActive(show);
}

void Enemy::SendDamage(engine::GameObject& other) { other.SendMessage("TakeDamage", damage, engine::SendMessageOptions::DontRequireReceiver); }

// The target point is brought to the enemy's own height, so the body turns without tilting. A
// target straight above or below then leaves no direction to face, and the heading stays as it
// was.
void Enemy::LookAt(engine::Transform& to) {
    engine::Vector3 point = to.position();
    point.y = transform().position().y;
    if ((point - transform().position()).sqrMagnitude() > 1e-8f) transform().LookAt(point);
}

bool Enemy::LineHit(const engine::Vector3& from, const engine::Vector3& to, engine::RaycastHit& out) const {
    const engine::Vector3 delta = to - from;
    const float length = delta.magnitude();
    // So short a line has no usable direction, and the division by its length below would spoil
    // the ray.
    if (length < 1e-6f) return false;
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(from, delta / length, length)) {
        if (!h.collider) continue;
        if (h.collider->transform().IsChildOf(transform())) continue;
        out = h;
        return true;
    }
    return false;
}

void Enemy::ShootLines() {
    const std::size_t lines = std::min(bulletSpwnPoint.size(), muzzleFlash.size());
    for (std::size_t i = 0; i < lines; ++i) {
        if (!target || !muzzleFlash[i]) return;
        engine::RaycastHit lineHit;
        if (!LineHit(muzzleFlash[i]->position(), target->position(), lineHit)) continue;
        // If the line reports something else, such as a wall, the shot does no damage. Otherwise
        // the damage goes to the object of `target`, through `IHitable` if it has one and through
        // `PlayerHealth` if not, so one line is not counted twice.
        if (!lineHit.collider->gameObject().CompareTag("Player")) continue;
        engine::GameObject& victim = target->gameObject();
        if (auto* hitable = victim.GetComponent<QRV::IHitable>())
            hitable->ApplyDamage(static_cast<float>(damage), false, engine::Vector3::zero);
        else if (auto* health = victim.GetComponent<PlayerHealth>())
            health->ApplyDamage(damage);
        if (SoundManager* sound = SoundManager::Instance()) sound->EnemyGunShotSound();
        if (!bullet) continue;
        for (const auto& muzzle : muzzleFlash) {
            if (!muzzle) continue;
            engine::GameObject* tracer = engine::Instantiate(bullet, muzzle->position(), muzzle->rotation());
            if (auto* script = tracer ? tracer->GetComponent<CustomBulletScript>() : nullptr)
                script->target = lineHit.transform ? lineHit.transform : &lineHit.collider->transform();
        }
    }
}

void Enemy::Dead() {
    if (currentHealth > 0 || isDead) return;
    isDead = true;
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanelWithFallBack("OnScreenMessageMid", [] { return std::string(); }, "Enemy Killed!", "", 1,
                                        ShowAnimationType::none, nullptr, 0, false);
    if (!isCop && EnemyDistroyed) EnemyDistroyed(transform());
    if (SoundManager* sound = SoundManager::Instance()) {
        if (isAlien)
            sound->playAlienDeathSound();
        else
            sound->playMaleDeathSound();
    }
    ENGINE_INVOKE(RemoveSelf, kRemoveSeconds);
    LocalGameManager* manager = LocalGameManager::instance.get();
    if (manager) ++manager->totalEnemiesKilled;
    const GlobalGameManager* global = GlobalGameManager::Instance();
    const bool testing = global && global->testing;
    // Testing withholds the points but not the kill count above. Cops skip just the
    // `EnemyDistroyed` call and still bring both.
    if (manager && !testing) manager->AddPoints(kKillPoints, transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
}

void Enemy::RemoveSelf() { engine::Destroy(&gameObject()); }
