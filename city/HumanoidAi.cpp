/*
 * An enemy driven by a per-frame distance check and a slower sight check. `CheckRaycastHit` keeps
 * `detect` up to date, and `Update` uses it with the distance to the target to choose between
 * walking, shooting and standing idle. The damage entries lower `currentHealth` and end in `Dead`,
 * which reports the kill, tells the listeners and then runs the base class's death. Once `isDead`
 * is set, `Update` only hides the health bar and arrow.
 */
#include "city/HumanoidAi.h"

#include "city/EnemyArrow.h"
#include "city/KelConstantManager.h"
#include "city/MeleeAttackHitEffetAndParticles.h"
#include "core/LocalGameManager.h"
#include "core/QuestConstantsTQ.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "hero/PlayerManager.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "platform/questsync/DataSynchronizer.h"
#include "quests/MegaMissionManager.h"
#include "quests/QuestMessageBus.h"

void HumanoidAi::Awake() {
    // References set in the scene are kept; only empty ones are looked up. The arrow search
    // includes inactive children because the marker may start hidden.
    if (!arrow)
        if (auto* marker = gameObject().GetComponentInChildren<EnemyArrow>(true)) arrow = &marker->gameObject();
    if (!m_DataSynchronizer) m_DataSynchronizer = gameObject().GetComponent<questsync::DataSynchronizer>();
    if (!meleeEffects) meleeEffects = gameObject().GetComponent<MeleeAttackHitEffetAndParticles>();
    RegisterMessage<int>("TakeDamage", [this](int amount) { TakeDamage(amount); });
    RegisterMessage<shooter_kit::HitInfo>("OnHit", [this](const shooter_kit::HitInfo& record) { OnHit(record); });
}

void HumanoidAi::OnEnable() {
    // `Update` hides the arrow on death, so an enemy that is enabled again needs it switched back
    // on.
    if (arrow && !arrow->activeSelf()) arrow->SetActive(true);
}

void HumanoidAi::Start() {
    Init();
    SetUpAi();
    Stop(agent.get());
    if (healthSlider) healthSlider->SetMaxValue(static_cast<float>(totalHealth));
    // The first sight check comes after 2 seconds and then one each second, so `detect` can be
    // about a second old when `Update` reads it.
    ENGINE_INVOKE_REPEATING(CheckRaycastHit, 2.0f, 1.0f);
}

// The callers pass exactly one true flag, which keeps idle, walk and shoot exclusive; the dead
// flag is set separately in `Dead`.
void HumanoidAi::SetAnim(bool idle, bool walk, bool shoot) {
    if (!animMechanim) return;
    animMechanim->SetBool(KelConstantManager::idle, idle);
    animMechanim->SetBool(KelConstantManager::walk, walk);
    animMechanim->SetBool(KelConstantManager::shoot, shoot);
}

void HumanoidAi::Update() {
    if (isDead) {
        if (bar) bar->SetActive(false);
        if (arrow) arrow->SetActive(false);
        return;
    }
    if (healthSlider) healthSlider->SetValue(static_cast<float>(currentHealth));
    // A target that is gone or inactive, such as a hidden hero, is replaced by whatever the player
    // manager holds as the current player.
    if ((!target || !target->gameObject().activeInHierarchy()) && PlayerManager::instance)
        target = PlayerManager::instance->currentPlayer.get();
    if (!target) return;

    const float d = (target->position() - transform().position()).magnitude();
    const float s = agent ? agent->stoppingDistance : 0.0f;
    // Take detect 20, attack 10 and stopping distance 2. At 15 the enemy walks; at 8 it shoots if
    // it has sight and otherwise keeps walking; at 1.5 it attacks even without sight. At 25 it
    // stands idle, unless `hitted` is set, in which case it attacks.
    if (d < detectDistance && (d > attackDistance || !detect) && d > s)
        Move(agent.get(), target.get());
    else if (d < attackDistance && detect)
        Attack();
    else if (d <= s || hitted)
        Attack();
    else
        Stop(agent.get());

    if (!isDead && target) LookAt(*target);
}

void HumanoidAi::Move(engine::NavMeshAgent* navAgent, engine::Transform* to) {
    Enemy::Move(navAgent, to);
    SetAnim(false, true, false);
    animatorStae = KelConstantManager::walk;
}

void HumanoidAi::Stop(engine::NavMeshAgent* navAgent) {
    Enemy::Stop(navAgent);
    animatorStae = KelConstantManager::idle;
    SetAnim(true, false, false);
}

void HumanoidAi::Attack() {
    Enemy::Attack();
    // Calls the base version on purpose: the override would also set the idle state and idle
    // animation flags.
    Enemy::Stop(agent.get());
    animatorStae = KelConstantManager::shoot;
    SetAnim(false, false, true);
}

void HumanoidAi::CheckRaycastHit() {
    if (!target || !head) return;
    engine::RaycastHit sight;
    // A line that hits nothing leaves `detect` as it was; only a hit collider changes it, by
    // whether its tag matches.
    if (LineHit(head->position(), target->position(), sight)) detect = sight.collider->gameObject().CompareTag(tagToDetect);
}

void HumanoidAi::ApplyDamage(float amount, bool /*fire*/, const engine::Vector3& meleeHitPoint) {
    // The cast drops the fraction, so 7.9 takes 7 health.
    TakeDamage(static_cast<int>(amount));
    // A zero vector means that no melee point was given. The squared limit of 1e-10 is a length of
    // 0.00001, which allows for rounding.
    if ((meleeHitPoint - engine::Vector3::zero).sqrMagnitude() >= 1e-10f && meleeEffects)
        meleeEffects->ApplyDamage(amount, false, meleeHitPoint);
}

// Each shooter-kit hit costs 10, whatever damage the record carries.
void HumanoidAi::OnHit(const shooter_kit::HitInfo& /*hit*/) { TakeDamage(10); }

// Goes straight to `Dead` without `TakeDamage`, so no blood is spawned, and a leader dies at once
// whatever health is left.
void HumanoidAi::OnRopeDeath() {
    if (agent) agent->SetEnabled(false);
    currentHealth = 0;
    Dead();
}

void HumanoidAi::TakeDamage(int amount) {
    currentHealth -= amount;
    if (ifFollowOnHit && !hitted) hitted = true;
    // A leader with health left stops here and shows no blood. Other living enemies bleed on each
    // hit, and `Dead` itself returns while health remains.
    if ((m_AiType == HumanoidAIType::LEADER && currentHealth > 0) || isDead) return;
    if (bloodParticle) {
        const engine::Vector3 at = bloodParticlePosition ? bloodParticlePosition->position() : transform().position();
        engine::Instantiate(bloodParticle, at, engine::Quaternion::identity);
    }
    Dead();
}

void HumanoidAi::Dead() {
    if (currentHealth > 0) return;
    if (!messageSentToQuestMachine && !isCop) {
        // Set before anything is sent, so a listener that leads back into `Dead` cannot report the
        // kill twice. `deathEventInvoked` below guards the death events in the same way.
        messageSentToQuestMachine = true;
        if (m_AiType == HumanoidAIType::GANGSTER && m_DataSynchronizer)
            m_DataSynchronizer->Push(++QuestConstantsTQ::KILLED_GANGSTERS_COUNT);
        else if (m_AiType == HumanoidAIType::GANGSTER2 && m_DataSynchronizer)
            m_DataSynchronizer->Push(++QuestConstantsTQ::KILLED_GANGSTERS2_COUNT);
        else
            QuestMessageBus::Send(QuestConstantsTQ::LEADER_KILLED, &gameObject());
    }
    if (deathEventInvoked) return;
    deathEventInvoked = true;
    OnDead.Invoke();
    if (auto* marker = gameObject().GetComponentInChildren<platform::hudmarker::HudMarkerTarget>(true))
        marker->SetEnabled(false);
    // Policemen skip the quest report above but still reach this point; their death is announced
    // as violence against a COP instead of through `OnAIDeadEvent`.
    if (isCop) {
        if (LocalGameManager* manager = LocalGameManager::instance.get())
            manager->InvokeplayerVoilenceEvent(VictimType::COP);
    } else if (OnAIDeadEvent.HasSubscribers()) {
        OnAIDeadEvent.Raise(*this);
    }
    if (MegaMissionManager* missions = MegaMissionManager::megaMission.get()) missions->RemoveEnemyFromList(gameObject());
    Enemy::Dead();
    if (animMechanim) animMechanim->SetBool(KelConstantManager::dead, true);
}

void HumanoidAi::OnAnimatorIK(int /*layer*/) {
    // Both hand targets must be set, even when only one hand is used.
    if (!useIK || isDead || !leftHandIk || !rightHandIk || !animMechanim) return;
    using engine::AvatarIKGoal;
    if (useLeftIk) {
        // A weight of 1 places the hand fully on its target, overriding the animated pose.
        animMechanim->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animMechanim->SetIKRotationWeight(AvatarIKGoal::LeftHand, 1.0f);
        animMechanim->SetIKPosition(AvatarIKGoal::LeftHand, leftHandIk->position());
        animMechanim->SetIKRotation(AvatarIKGoal::LeftHand, leftHandIk->rotation());
    }
    if (userightIk) {
        animMechanim->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        animMechanim->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
        animMechanim->SetIKPosition(AvatarIKGoal::RightHand, rightHandIk->position());
        animMechanim->SetIKRotation(AvatarIKGoal::RightHand, rightHandIk->rotation());
    }
}
