#pragma once
// A gangster, gang leader or armed policeman on foot: stands idle until the player comes within
// `detectDistance`, walks up over the navigation mesh, shoots when in range and in sight, and dies once.
// Damage arrives through QRV::IHitable, the "TakeDamage" message, the shooter kit's OnHit and the rope's
// OnRopeDeath.
// Choices:
// - The quest report and the death bookkeeping each run at most once; damage after death still lowers the
//   stored health and does nothing else.
// - The route line is not set from here yet: the scene has no route-line component.
#include "city/Enemy.h"
#include "engine/core/Event.h"
#include "hero/IHitable.h"
#include "platform/shooterkit/HitInfo.h"

class MeleeAttackHitEffetAndParticles;
namespace questsync {
class DataSynchronizer;
}

class HumanoidAi : public Enemy, public QRV::IHitable {
public:
    enum class HumanoidAIType { GANGSTER = 0, LEADER = 1, GANGSTER2 = 2 };
    using OnAIDead = void(HumanoidAi&);
    // Raised once per dead enemy that is not a policeman.
    static inline engine::Event<HumanoidAi&> OnAIDeadEvent;
    // This enemy's own death, once, whatever its kind (the coin drop on it listens).
    engine::Action<> OnDead;

    engine::Ref<questsync::DataSynchronizer> m_DataSynchronizer;
    engine::Ref<engine::GameObject> arrow;
    HumanoidAIType m_AiType = HumanoidAIType::GANGSTER;
    std::string animatorStae;
    bool useIK = false, userightIk = false, useLeftIk = false;
    engine::Ref<engine::Transform> leftHandIk, rightHandIk;
    bool detect = false;
    bool ifFollowOnHit = false;
    bool hitted = false;
    engine::Prefab bloodParticle;
    engine::Ref<engine::Transform> bloodParticlePosition;
    bool deathEventInvoked = false;
    bool messageSentToQuestMachine = false;
    engine::Ref<MeleeAttackHitEffetAndParticles> meleeEffects;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    void Move(engine::NavMeshAgent* navAgent, engine::Transform* to) override;
    void Stop(engine::NavMeshAgent* navAgent) override;
    void Attack() override;
    void Dead() override;
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;

    void TakeDamage(int amount);
    void OnHit(const shooter_kit::HitInfo& hit);
    void OnRopeDeath();
    void CheckRaycastHit();

private:
    void SetAnim(bool idle, bool walk, bool shoot);
};
