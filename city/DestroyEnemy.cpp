/*
 * Checks each frame whether a human enemy is both far from the traffic player and unseen, then
 * takes it out of the enemy container and schedules its destruction. The live count drops in
 * OnDestroy, so an enemy destroyed in another way is counted out too.
 */
#include "city/DestroyEnemy.h"

#include "city/EnemyContainer.h"
#include "city/HumanoidAi.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "platform/traffic/TrafficManager.h"

void DestroyEnemy::Start() {
    if (!m_humanoid) m_humanoid = gameObject().GetComponent<HumanoidAi>();
    if (m_humanoid) m_humanoid->OnDead.AddListener([this] { EnemyDied(); });
}

void DestroyEnemy::Update() {
    if (leaving_ || !human) return;
    traffic::TrafficManager* manager = traffic::TrafficManager::instance.get();
    if (!manager || !manager->HasPlayer()) return;
    if ((manager->player->position() - transform().position()).magnitude() <= clearDistance) return;
    // A missing body counts as unseen, leaving distance to decide.
    if (myBody && myBody->isVisible()) return;
    // Raised first, so the wait before destruction does not repeat the removal.
    leaving_ = true;
    if (m_humanoid)
        if (EnemyContainer* container = EnemyContainer::enemyContainer.get()) container->RemoveFromCachedEnemies(*m_humanoid);
    engine::Destroy(&gameObject(), kRemoveSeconds);
}

void DestroyEnemy::OnDestroy() {
    if (traffic::TrafficManager* manager = traffic::TrafficManager::instance.get())
        if (manager->liveEnemies > 0) --manager->liveEnemies;
}
