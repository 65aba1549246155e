#pragma once
// Hooks the death of the gang member or traffic car it sits on. Both handlers are empty on purpose: the coin drop
// itself is the spawner's (PickupsSpawnerScript); this only keeps the designers' hook in place. An object without
// the expected enemy or car hooks nothing.
#include "city/TrafficCarType.h"
#include "core/PickupType.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class SpawnPickupsOnDeath : public engine::MonoBehaviour {
public:
    SpawnerType spawnerType = SpawnerType::GANGSTER;

    void Awake() override;
    void OnDestroy() override;
    void SpawnPickups() {}
    void SpawnPickups(TrafficCarType /*tcType*/) {}

    bool hooked() const { return hooked_; }

private:
    engine::Subscription carDeath_;
    std::uint64_t enemyListener_ = 0;
    bool hooked_ = false;
};
