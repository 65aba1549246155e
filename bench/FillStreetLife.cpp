/*
 * Calls the spawner over and over until cars and enemies reach its limits and the pooled
 * pedestrians have had their tries, then steps one frame. Each loop has a fixed number of rounds,
 * so it ends even when a limit is not reached.
 */
#include "bench/FillStreetLife.h"

#include "engine/core/GameObject.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"
#include "tests/engine/testing/World.h"

void FillStreetLife(engine::testing::World& world) {
    auto* spawner = engine::FindObjectOfType<traffic::TrafficSpawner>();
    if (!spawner) return;
    for (int i = 0; i < 100 && spawner->LiveCars() < spawner->maxCars; ++i) spawner->MaintainCars();
    for (int round = 0; round < 40; ++round)
        for (const auto& human : spawner->pedestrianPool)
            if (human && !human->activeSelf()) spawner->CeateAIHuman(*human, false);
    for (int i = 0; i < 400 && traffic::TrafficManager::instance &&
                    traffic::TrafficManager::instance->liveEnemies < spawner->maxEnemies;
         ++i)
        spawner->SpawnStreetEnemy();
    world.StepFrames(1);
}
