/*
 * Runs one life of a pooled pedestrian: enabling restores its health and components, damage or a
 * power brings it down, and a timer or the distance check then hands the body back. KillNPC and
 * SpecialKill share Kill, where isKilled admits one kill per life, while KillAndPay adds the
 * spawner's notice and the points. The tornado variant has its own animation and timer.
 */
#include "city/DestroyablePedestrian.h"

#include "city/MeleeAttackHitEffetAndParticles.h"
#include "core/LocalGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"
#include "hero/PlayerManager.h"
#include "platform/traffic/PedestrianWalker.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"

void DestroyablePedestrian::Awake() {
    if (!myRoot) myRoot = &gameObject();
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!m_NavMesh) m_NavMesh = Root().GetComponent<engine::NavMeshAgent>();
    if (!meleeEffects) meleeEffects = gameObject().GetComponent<MeleeAttackHitEffetAndParticles>();
    RegisterMessage<shooter_kit::HitInfo>("OnHit", [this](const shooter_kit::HitInfo& record) { OnHit(record); });
}

void DestroyablePedestrian::Start() {
    if (!Minimap && PlayerManager::instance) Minimap = PlayerManager::instance->minimapPlayer;
}

// Runs again on each reuse, unlike Awake and Start, so the state of a single life is reset here.
void DestroyablePedestrian::OnEnable() {
    isKilled = false;
    currentHealth = health;
    if (m_NavMesh) m_NavMesh->SetEnabled(true);
    if (animator) animator->SetEnabled(true);
}

void DestroyablePedestrian::OnDisable() {
    // Back to the pool: nothing of this life may reach the next one.
    CancelInvoke();
}

void DestroyablePedestrian::Update() {
    traffic::TrafficManager* manager = traffic::TrafficManager::instance.get();
    if (!manager || !manager->HasPlayer()) return;
    const float distance = (manager->player->position() - Root().transform().position()).magnitude();
    // Without a body renderer the pedestrian counts as unseen, so distance alone decides.
    if (distance > clearDistance && !(myBody && myBody->isVisible())) DestroyNPC();
}

void DestroyablePedestrian::ApplyDamage(float /*amount*/, bool /*fire*/, const engine::Vector3& meleeHitPoint) {
    // The reaction also plays on a body already killed; just the kill and its pay are guarded
    // below.
    if (meleeHitPoint != engine::Vector3::zero && meleeEffects) {
        meleeEffects->InstantiateMeleeHitParticles(meleeHitPoint);
        meleeEffects->ApplyDamage(0.0f, false, meleeHitPoint);
    }
    if (!isKilled) KillAndPay();
}

void DestroyablePedestrian::OnHit(const shooter_kit::HitInfo& hit) {
    // Damage adds up here: two records of 60 take 100 health to 40 and then to -20, and the second
    // one kills.
    currentHealth -= hit.damage;
    if (currentHealth <= 0.0f && !isKilled) KillAndPay();
}

// Callers test isKilled first, because Kill returns silently on a dead body and the pay below
// would still follow.
void DestroyablePedestrian::KillAndPay() {
    KillNPC();
    if (traffic::TrafficSpawner* spawner = Spawner()) spawner->NpcKilled(transform());
    if (LocalGameManager* manager = LocalGameManager::instance.get())
        manager->AddPoints(kKillPoints, transform().position());
}

void DestroyablePedestrian::KillNPC() { Kill(true, "NPCDie"); }

// Differs from KillNPC in its animation trigger and in reporting no violence.
void DestroyablePedestrian::SpecialKill() { Kill(false, "SpecialKill"); }

void DestroyablePedestrian::Kill(bool reportViolence, const char* trigger) {
    if (isKilled) return;
    if (reportViolence && human)
        if (LocalGameManager* manager = LocalGameManager::instance.get())
            manager->InvokeplayerVoilenceEvent(VictimType::CIVILIAN);
    // From here until OnEnable clears the flag, a further kill stops at the top.
    isKilled = true;
    if (auto* walker = Root().GetComponent<traffic::PedestrianWalker>()) {
        walker->SetEnabled(false);
        if (animator) animator->SetTrigger(trigger);
    }
    if (auto* agent = Root().GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    ENGINE_INVOKE(DestroyNPC, kBodySeconds);
}

void DestroyablePedestrian::TornadoKill() {
    if (isKilled) return;
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("death");
    }
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    // Cancelling first makes a repeated call restart the five seconds instead of queuing a second
    // removal.
    CancelInvoke("DestroyNPCTornado");
    ENGINE_INVOKE(DestroyNPCTornado, kTornadoSeconds);
}

void DestroyablePedestrian::DestroyNPC() {
    if (!human) return;
    // The manager is told before the root goes inactive. Switching the root off then runs
    // OnDisable, which cancels the body timer if this came from the distance check.
    if (traffic::TrafficManager* manager = traffic::TrafficManager::instance.get()) manager->RemoveCivilian(Root());
    Root().SetActive(false);
}

void DestroyablePedestrian::DestroyNPCTornado() {
    if (traffic::TrafficManager* manager = traffic::TrafficManager::instance.get()) manager->RemoveCivilian(Root());
}

void DestroyablePedestrian::respawnNPC() {
    if (traffic::TrafficSpawner* spawner = Spawner()) spawner->CeateAIHuman(Root(), false);
}

traffic::TrafficSpawner* DestroyablePedestrian::Spawner() const {
    // The minimap marker rides under the spawner's anchor; a scene may also hang the spawner below it.
    if (Minimap) {
        if (auto* spawner = Minimap->GetComponentInParent<traffic::TrafficSpawner>()) return spawner;
        if (auto* spawner = Minimap->GetComponentInChildren<traffic::TrafficSpawner>()) return spawner;
    }
    // The scene-wide search is the fallback when the marker is unset or has no spawner above or
    // below it.
    return engine::FindObjectOfType<traffic::TrafficSpawner>();
}
