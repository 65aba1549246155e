/*
 * Keeps a list of enemy transforms and turns towards the closest one each physics step. SetTargets
 * fills the list, and the death event removes entries while the component is enabled.
 */
#include "city/ArrowLookAtEnemy.h"

#include <algorithm>

#include "city/HumanoidAi.h"

void ArrowLookAtEnemy::OnEnable() {
    deadSub_ = HumanoidAi::OnAIDeadEvent.Subscribe(this, [this](HumanoidAi& ai) { RemoveFromTargets(ai); });
}

// Replacing the subscription with an empty one drops the handler, which captures this.
void ArrowLookAtEnemy::OnDisable() { deadSub_ = {}; }

void ArrowLookAtEnemy::SetTargets(const std::vector<engine::Ref<engine::GameObject>>& cachedEnemiesList) {
    for (const auto& enemy : cachedEnemiesList) {
        if (!enemy || enemy->destroyRequested()) continue;
        engine::Transform* t = &enemy->transform();
        // Compares transforms by address, so passing the same enemy twice adds one entry.
        if (std::none_of(enemyTargets.begin(), enemyTargets.end(), [t](const auto& e) { return e.get() == t; }))
            enemyTargets.emplace_back(t);
    }
}

void ArrowLookAtEnemy::RemoveFromTargets(HumanoidAi& ai) {
    engine::Transform* t = &ai.transform();
    std::erase_if(enemyTargets, [t](const auto& e) { return e.get() == t; });
}

engine::Transform* ArrowLookAtEnemy::GetNearestEnemy() const {
    engine::Transform* nearest = nullptr;
    float best = 0.0f;
    const engine::Vector3 from = transform().position();
    for (const auto& e : enemyTargets) {
        // Stale entries are skipped but stay in the list, as this method is const.
        if (!e || e->gameObject().destroyRequested()) continue;
        const float d = (e->position() - from).magnitude();
        if (!nearest || d < best) {
            nearest = e.get();
            best = d;
        }
    }
    return nearest;
}

void ArrowLookAtEnemy::FixedUpdate() {
    // With no target left the arrow keeps its last rotation.
    if (engine::Transform* nearest = GetNearestEnemy(); nearest && !enemyTargets.empty())
        transform().LookAt(nearest->position());
}
