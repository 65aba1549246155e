/*
 * Walks the street points once at start, drawing a random number for each to choose between a
 * barrel, a prop and nothing.
 */
#include "city/AliveCityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

void PlaceAt(const engine::Prefab& prefab, const engine::Vector3& at, engine::Transform& parent) {
    if (engine::GameObject* copy = engine::Instantiate(prefab, &parent)) copy->transform().SetPosition(at);
}

}  // namespace

void AliveCityManager::Start() {
    const int count = static_cast<int>(propTemplates.size());
    if (count == 0) return;
    for (const auto& point : pointsToTransformAt) {
        if (!point) continue;
        // The range grows with the count to keep the odds fixed: with 4 templates, r spans 0 to 40
        // and a barrel needs r below 12.
        const float r = engine::Random::Range(0.0f, 10.0f * static_cast<float>(count));
        if (r > 0.0f && r < 3.0f * static_cast<float>(count)) {
            PlaceAt(propTemplates[0], point->position() + point->right() * kBarrelOffset, transform());
        } else if (j == 3) {
            // Barrel points leave j alone.
            j = 0;
            if (count >= 2) PlaceAt(propTemplates[static_cast<std::size_t>(engine::Random::Range(1, count))], point->position(), transform());
        } else {
            ++j;
        }
    }
}
