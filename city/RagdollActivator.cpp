/*
 * Hands a body over to ragdoll physics and takes it back. EnableRagdoll(true) switches off the
 * animator, agent and own collider and starts the package's ragdoll. The callbacks hooked up in
 * Start lead back: OnTimeEnd blends an enemy to animation or schedules a civilian's removal, and
 * DisableRagdoll reverses the switches.
 */
#include "city/RagdollActivator.h"

#include "city/DestroyablePedestrian.h"
#include "city/KelConstantManager.h"
#include "core/LocalGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/RagdollController.h"

namespace {

engine::Collider* OwnCollider(engine::GameObject& go) {
    for (auto* c : go.GetComponents<engine::Collider>())
        if (!c->isTrigger()) return c;
    return nullptr;
}

}  // namespace

void RagdollActivator::Start() {
    if (!m_Ragdoll) m_Ragdoll = gameObject().GetComponent<ragdoll::RagdollController>();
    if (!m_Ragdoll) return;
    if (totalRagdollRbs <= 0) totalRagdollRbs = static_cast<int>(m_Ragdoll->bones.size());
    m_Ragdoll->eventTime = kEventTime;
    m_Ragdoll->onHit.AddListener([this] { positionBeforeEnablingRagdoll = transform().position(); });
    m_Ragdoll->onLast.AddListener([this] { DisableRagdoll(); });
    m_Ragdoll->onTimeEnd.AddListener([this] { OnTimeEnd(); });
}

void RagdollActivator::OnTimeEnd() {
    if (engine::Collider* own = OwnCollider(gameObject())) own->SetEnabled(true);
    if (isEnemyAI) {
        if (m_Ragdoll) m_Ragdoll->BlendToAnimation();
    } else if (!ragdollDisabled) {
        // Keeps a repeated time-end report from scheduling a second removal; the next
        // EnableRagdoll(true) clears it.
        ragdollDisabled = true;
        ENGINE_INVOKE(DisableRagdoll, kRemoveSeconds);
    }
}

void RagdollActivator::EnableRagdoll(bool enable, const engine::Vector3& dir, float forceVal) {
    engine::GameObject& body = gameObject();
    auto* agent = body.GetComponent<engine::NavMeshAgent>();
    if (!enable && !isEnemyAI) {
        if (agent)
            if (LocalGameManager* manager = LocalGameManager::instance.get()) agent->areaMask = manager->pedestrianMask;
        if (auto* pedestrian = body.GetComponent<DestroyablePedestrian>()) pedestrian->DestroyNPC();
        // The package is stopped before the animator is switched on again below, so the two do not
        // both drive the bones.
        if (m_Ragdoll) m_Ragdoll->StopRagdoll();
    }
    if (engine::Collider* own = OwnCollider(body)) own->SetEnabled(!enable);
    auto* animator = body.GetComponent<engine::Animator>();
    if (animator) animator->SetEnabled(!enable);
    if (agent) agent->SetEnabled(!enable);
    if (m_Ragdoll) {
        for (std::size_t i = 0; i < m_Ragdoll->bones.size(); ++i) {
            engine::Transform* bone = m_Ragdoll->bones[i].get();
            if (!bone) continue;
            for (auto* c : bone->gameObject().GetComponents<engine::Collider>()) c->SetEnabled(enable);
            // Only the first totalRagdollRbs bones are frozen: with 5 set and 11 bones, indices 0
            // to 4 turn kinematic and the rest keep their state.
            if (!enable && static_cast<int>(i) < totalRagdollRbs)
                if (auto* rb = bone->gameObject().GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(true);
        }
    }
    for (auto& component : componentsToDisable)
        if (component) component->SetEnabled(!enable);
    on_ = enable;
    if (enable) {
        ragdollDisabled = false;
        if (isEnemyAI && animator) animator->SetBool(KelConstantManager::shoot, false);
        if (auto* sound = body.GetComponent<engine::AudioSource>()) sound->Play();
        // Direction (0, 0, 1) with force 30 gives the package (0, 0, 30); the bone colliders are
        // already on by now.
        if (m_Ragdoll) m_Ragdoll->StartRagdoll(dir * forceVal);
        if (!isEnemyAI)
            if (LocalGameManager* manager = LocalGameManager::instance.get())
                manager->InvokeplayerVoilenceEvent(VictimType::CIVILIAN);
    } else if (isEnemyAI && agent) {
        // The agent was off while the body moved; now that it is enabled again, it is set down at
        // the transform's position.
        agent->Warp(transform().position());
    }
}
