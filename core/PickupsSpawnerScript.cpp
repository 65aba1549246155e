/*
 * Subscribes to the AI death event while enabled and, after a random draw, spawns a copy of the
 * money pickup; the draw comes first, so a missing template is noticed only when a drop was due.
 */
#include "core/PickupsSpawnerScript.h"

#include "city/HumanoidAi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void PickupsSpawnerScript::OnEnable() {
    deaths_ = HumanoidAi::OnAIDeadEvent.Subscribe(engine::Ref<engine::Object>(this),
                                                  [this](HumanoidAi& ai) { SpawnPickup(ai); });
}

void PickupsSpawnerScript::OnDisable() { deaths_.Reset(); }

void PickupsSpawnerScript::SpawnPickup(HumanoidAi& ai) {
    // The draw gives 0, 1, 2 or 3, and only 3 means no drop.
    if (engine::Random::Range(0, 4) == 3) return;
    if (!moneyPickup) {
        if (!warned_) engine::Debug::LogWarning("[gameplay] PickupsSpawnerScript: no coin pickup template");
        warned_ = true;
        return;
    }
    const engine::Transform& at = ai.transform();
    engine::Instantiate(moneyPickup, at.position() + engine::Vector3(0, kDropHeight, 0), at.rotation(), &transform());
}
