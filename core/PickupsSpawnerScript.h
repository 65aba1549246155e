#pragma once
// Drops a coin pickup where a gang member dies, three deaths in four, while this spawner is enabled. The copy is
// raised 1.5 above the enemy, takes its rotation and lives under the spawner's own object.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"

class HumanoidAi;

class PickupsSpawnerScript : public engine::MonoBehaviour {
public:
    static constexpr float kDropHeight = 1.5f;

    engine::Prefab moneyPickup;

    void OnEnable() override;
    void OnDisable() override;
    void SpawnPickup(HumanoidAi& ai);

private:
    engine::Subscription deaths_;
    bool warned_ = false;
};
