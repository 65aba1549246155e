/*
 * Each frame the model type picks a branch, and the distance to the target then decides between
 * walking, aiming and shooting. Shooting starts a timed cycle: PlayerShoot sets isShooting and
 * schedules an end-of-cycle method, which clears the flag and calls BulletSpawn. Until then
 * further shoot requests start no second cycle. Death runs from ApplyDamage through OnDead, which
 * drops the target and so ends the behaviour of either model.
 */
#include "city/MechEnemyAi.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

void MechEnemyAi::Awake() {
    RegisterMessage<int>("TakeDamage", [this](int amount) { TakeDamage(amount); });
}

void MechEnemyAi::Start() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
    // The total set on the component wins over any current value stored beside it.
    health.currentHealth = health.totalHealth;
}

void MechEnemyAi::Play(const std::string& clip) {
    if (anim && !clip.empty()) anim->Play(clip);
}

void MechEnemyAi::Update() {
    if (modelType == ModelType::mech) {
        if (!isAlive) return;
        if (!target) {
            PlayerStopMove();
            return;
        }
        const float d = (target->position() - transform().position()).magnitude();
        if (aiType == AiType::FollowPlayer && player == CurrentPlayer::robot) {
            // With the defaults, a target 45 away is chased and one 20 away is shot at. At exactly
            // 30, or at 60 and beyond, no new order is given.
            if (d > attackDistance && d < detectDiastance) PlayerMove();
            if (d < attackDistance) PlayerShoot();
        } else if (aiType == AiType::FollowPlayer) {
            if (d < attackDistance) PlayerShoot();
            LookAtTarget();
        } else if (aiType == AiType::Stationary) {
            if (d < attackDistance) PlayerShoot();
        }
    } else if (modelType == ModelType::antiAircraft) {
        if (!target) return;
        if ((target->position() - transform().position()).magnitude() <= mechTypeProp.distanceToDetect) {
            LookAtTarget();
            PlayerShoot();
        }
    }
}

void MechEnemyAi::TakeDamage(int damage) { health.currentHealth -= damage; }

void MechEnemyAi::ApplyDamage(int damage) {
    // Further blows on a body with no health left stop here, so the death clip is not started
    // again.
    if (health.currentHealth <= 0) return;
    health.currentHealth -= damage;
    if (health.currentHealth <= 0) OnDead();
}

void MechEnemyAi::OnDead() {
    if (health.currentHealth > 0) return;
    if (modelType == ModelType::mech) Play(animClipClass.death);
    // The anti-aircraft branch of Update does not test isAlive; the missing target is what
    // silences it.
    target = nullptr;
    isAlive = false;
    if (agent && agent->enabled()) agent->isStopped = true;
}

void MechEnemyAi::PlayerMove() {
    if (!agent || !target) return;
    // PlayerShoot and PlayerStopMove leave the agent stopped, so walking has to release it.
    agent->isStopped = false;
    Play(animClipClass.walk);
    agent->SetDestination(target->position());
}

void MechEnemyAi::PlayerStopMove() {
    if (agent) agent->isStopped = true;
    Play(animClipClass.idle);
}

void MechEnemyAi::LookAtTarget() {
    if (!target) return;
    if (modelType == ModelType::antiAircraft) {
        transform().LookAt(target->position());
    } else {
        engine::Vector3 at = target->position();
        // Taking the mech's own height keeps it upright, while the gun above may tilt up at a
        // flying target.
        at.y = transform().position().y;
        transform().LookAt(at);
    }
}

void MechEnemyAi::PlayerShoot() {
    if (modelType == ModelType::mech) {
        if (agent) agent->isStopped = true;
        Play(shootType == ShootType::canon ? animClipClass.shootCanon : animClipClass.shootRocket);
        // The halt and the clip are requested on every call, but flash and timer belong to one
        // cycle at a time.
        if (isShooting) return;
        isShooting = true;
        if (muzzleFlash) muzzleFlash->SetActive(true);
        ENGINE_INVOKE(EndMechCycle, kFireCycleSeconds);
    } else if (modelType == ModelType::antiAircraft) {
        if (isShooting) return;
        isShooting = true;
        ENGINE_INVOKE(EndGunCycle, kFireCycleSeconds);
    }
}

void MechEnemyAi::EndMechCycle() {
    if (muzzleFlash) muzzleFlash->SetActive(false);
    isShooting = false;
    // The bullets leave at the end of the cycle, 2 s after the flash came on.
    BulletSpawn();
}

void MechEnemyAi::EndGunCycle() {
    BulletSpawn();
    isShooting = false;
}

void MechEnemyAi::BulletSpawn() {
    if (modelType != ModelType::mech || !bullet) return;
    for (auto& point : spawnPoints)
        if (point) engine::Instantiate(bullet, point->position(), point->rotation());
    // Adds one per call: three live spawn points make three bullets and raise the count by 1.
    ++salvos_;
}
