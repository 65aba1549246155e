// The generated city of "OpenWorld 1" at its full size:
//  - BM_Generate: the layout from the settings, with its counts;
//  - BM_BakeCold / BM_BakeCached: the navigation mesh baked from the built city, and loaded from its cache
//    in the data folder (what a second start of the game does), with the mesh's polygon and vertex counts
//    (one Detour tile holds at most 65535 vertices);
//  - BM_CityFrame: one headless frame of the whole city as the game loads it, its street life filled to
//    what the traffic settings ask (100 cars, 110 pedestrians), with the populations that have landed counted;
//  - BM_CityFrameWithPolice: that frame with 10 police cars chasing the hero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/FillStreetLife.h"
#include "content/ContentRegistry.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityMap.h"
#include "content/city/CitySettings.h"
#include "content/city/PolicePrefabs.h"
#include "city/HumanoidAi.h"
#include "city/MechEnemyAi.h"
#include "city/ZELMAR.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;
using content::city::CityMap;

void LoadCity(testing::World& world) {
    content::ContentRegistry::RegisterAll();
    world.LoadScene("OpenWorld 1");
    world.StepFrames(30);
}

int Tagged(const char* tag) { return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size()); }

void MeshCounters(benchmark::State& state) {
    const NavWorld& nav = NavWorld::Get();
    state.counters["polygons"] = nav.polygonCount();
    state.counters["vertices"] = nav.vertexCount();
}

void BM_Generate(benchmark::State& state) {
    const auto settings = content::city::CitySettings::Load();
    content::city::CityLayout layout;
    for (auto _ : state) {
        layout = content::city::CityGenerator::Generate(settings);
        benchmark::DoNotOptimize(layout.buildings.data());
    }
    state.counters["buildings"] = static_cast<double>(layout.buildings.size());
    state.counters["lane_nodes"] = static_cast<double>(layout.laneNodes.size());
    state.counters["pedestrian_waypoints"] = static_cast<double>(layout.pedestrianWaypoints.size());
    state.counters["points"] = static_cast<double>(layout.points.size());
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

void BM_BakeCold(benchmark::State& state) {
    testing::World world;
    LoadCity(world);
    for (auto _ : state) {
        if (!NavMesh::Build(CityMap::NavigationSettings())) state.SkipWithError("the city did not bake");
    }
    MeshCounters(state);
}
BENCHMARK(BM_BakeCold)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BakeCached(benchmark::State& state) {
    testing::World world;
    LoadCity(world);  // the scene's own load bakes and writes the cache
    const std::string cache = CityMap::NavigationCacheFile();
    for (auto _ : state) {
        if (!NavMesh::Build(CityMap::NavigationSettings(), cache) || !NavWorld::Get().loadedFromCache())
            state.SkipWithError("the cache was not used");
    }
    MeshCounters(state);
}
BENCHMARK(BM_BakeCached)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CityFrame(benchmark::State& state) {
    testing::World world;
    LoadCity(world);
    FillStreetLife(world);
    for (auto _ : state) world.StepFrames(1);
    if (auto* spawner = FindObjectOfType<traffic::TrafficSpawner>()) state.counters["live_cars"] = spawner->LiveCars();
    if (traffic::TrafficManager::instance)
        state.counters["live_pedestrians"] = traffic::TrafficManager::instance->liveCivilians();
    state.counters["enemies"] = static_cast<double>(FindObjectsOfType<HumanoidAi>().size());
    state.counters["mechs"] = static_cast<double>(FindObjectsOfType<MechEnemyAi>().size());
    state.counters["knock_over_props"] = Tagged("treesandpoles");
    state.counters["building_colliders"] = Tagged("Buildings");
    state.counters["humans"] = Tagged("Human");
    state.counters["vehicles"] = Tagged("Vehicle");
    state.counters["agents"] = static_cast<double>(FindObjectsOfType<NavMeshAgent>().size());
    state.counters["bodies"] = static_cast<double>(FindObjectsOfType<Rigidbody>().size());
    state.counters["objects"] = static_cast<double>(FindObjectsOfType<Transform>().size());
}
BENCHMARK(BM_CityFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

// The same frame with 10 police cars chasing the hero from a ring 40 units round him.
void BM_CityFrameWithPolice(benchmark::State& state) {
    testing::World world;
    LoadCity(world);
    FillStreetLife(world);
    GameObject* hero = GameObject::FindWithTag("Player");
    const Vector3 centre = hero ? hero->transform().position() : Vector3();
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10.0f;
        GameObject& car = content::Place(content::city::kPoliceCarPrefabs[i % 5]);
        car.transform().SetPosition(centre + Vector3(40.0f * std::cos(a), 0.2f, 40.0f * std::sin(a)));
        car.transform().LookAt(centre);
        if (hero)
            if (auto* ai = car.GetComponent<ZELMAR>()) ai->policeAddons.Target = hero;
    }
    world.StepFrames(2);
    for (auto _ : state) world.StepFrames(1);
    int chasing = 0;
    for (const ZELMAR* ai : FindObjectsOfType<ZELMAR>()) chasing += ai->enabled() ? 1 : 0;
    state.counters["police_cars"] = chasing;
}
BENCHMARK(BM_CityFrameWithPolice)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::echoToStderr = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
