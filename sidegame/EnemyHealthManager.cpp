/*
 * Takes hits and turns the last one into a death: ApplyDamage lowers m_Health and calls Death,
 * which tells listeners, stops movement, removes the offscreen marker, lets the body fall and
 * reports to the level manager. Without a level manager the death still plays out, only with no
 * count or failure.
 */
#include "sidegame/EnemyHealthManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/GameManager.h"
#include "sidegame/OffscreenIndicatorEnemies.h"

void EnemyHealthManager::ApplyDamage(int damage, bool headShot) {
    if (civilianType == CivilianType::Other) return;
    if (m_Health <= 0) return;
    m_Health -= damage;
    if (m_Health > 0) return;
    GameManager* manager = GameManager::Instance();
    // Only a head shot that kills is counted, not one that leaves health above 0.
    if (headShot && manager) ++manager->totalHeadShotsTaken;
    Death(civilianType == CivilianType::Helper);
}

void EnemyHealthManager::Death(bool doNotPass) {
    ondeath.Invoke();
    if (auto* mover = GetComponent<spline::splineMove>()) mover->Stop();
    if (auto* marker = GetComponent<OffscreenIndicatorEnemies>()) {
        if (GameManager* manager = GameManager::Instance()) manager->RemovethisOffScreen(marker);
        engine::Destroy(marker);
    }
    auto* animator = GetComponent<engine::Animator>();
    if (auto* ragdoll = GetComponent<ragdoll::RagdollController>()) {
        // The animator goes off first, so that it does not keep posing the bones the ragdoll
        // moves.
        if (animator) animator->SetEnabled(false);
        ragdoll->StartRagdoll();
    } else if (animator) {
        animator->SetTrigger("Death");
    } else if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(true);
    }
    if (!doNotPass) {
        GameManager* manager = GameManager::Instance();
        if (civilianType == CivilianType::LOCAL) {
            if (manager) manager->LevelFail();
        } else if (civilianType == CivilianType::ENEMEY && !isDummyZombie) {
            if (manager) manager->OnEliminatenemies();
        }
    }
    if (destroyOnKill) engine::Destroy(&gameObject(), 4.0f);
}
