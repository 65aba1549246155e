#pragma once
// A pooled street pedestrian of the traffic package: 100 health, any blow kills it, launcher records wear it
// down, and the hero's powers have their own kill variants. A kill by damage pays 50 points and counts toward
// the spawner's health pickup; a civilian's kill reports violence. The body goes back to the pool 10 s after a
// kill, or as soon as it is far from the player and unseen.
// Choices:
// - `isKilled` is set by every kill, with or without the walking component, so one body never pays twice.
// - The live count drops once per life of the body (the manager counts bodies, not calls), and the body's
//   pending calls are cancelled when it leaves the scene's active objects, so a stale 10 s call never removes
//   the pedestrian that reuses it.
// - The component sits on the pedestrian's root, which carries the agent and the walking component.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "hero/IHitable.h"
#include "platform/shooterkit/HitInfo.h"

class MeleeAttackHitEffetAndParticles;
namespace traffic {
class TrafficSpawner;
}

class DestroyablePedestrian : public engine::MonoBehaviour, public QRV::IHitable {
public:
    static constexpr int kKillPoints = 50;
    static constexpr float kBodySeconds = 10.0f;
    static constexpr float kTornadoSeconds = 5.0f;

    // --- scene values ---
    float clearDistance = 150.0f;
    engine::Ref<engine::GameObject> myRoot;
    engine::Ref<engine::Renderer> myBody;
    engine::Ref<engine::GameObject> Minimap;
    bool human = false;
    bool vehicle = false;
    bool isCop = false;
    float health = 100.0f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> m_NavMesh;
    engine::Ref<MeleeAttackHitEffetAndParticles> meleeEffects;
    bool isKilled = false;
    float currentHealth = 100.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Any blow kills at once (the amount is not subtracted); a point other than zero plays the melee reaction.
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
    void OnHit(const shooter_kit::HitInfo& hit);
    void KillNPC();
    void RopeKill() { KillNPC(); }
    void SpecialKill();
    void TornadoKill();
    void DestroyNPC();
    void DestroyNPCTornado();
    void respawnNPC();

private:
    void Kill(bool reportViolence, const char* trigger);
    void KillAndPay();
    traffic::TrafficSpawner* Spawner() const;
    engine::GameObject& Root() { return myRoot ? *myRoot : gameObject(); }
};
