// How the headless city frame grows with the city. Each run loads "OpenWorld 1" as the game does, fills its
// streets at once (the spawner would take most of a minute, and a frame timed while they fill grows with the
// traffic, not with what is added), times its frame as built, then grows it and times again in the same process:
//  - BM_StaticBuildings/N: N static buildings in all (collider, renderer, nav source, like the city's);
//    ratio = frame with N / frame as built. Static objects should cost next to nothing per frame.
//  - BM_MovingObjects/N: N moving objects, half driven bodies and half walking agents;
//    us_per_object = (frame with N - frame as built) / N, which should stay flat as N grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cmath>
#include <ctime>
#include <string>

#include "bench/FillStreetLife.h"
#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;
// The frames are timed in this thread's CPU time: on the shared machine wall clock also counts the time the
// thread waits for a core.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec));
    }
};
constexpr int kFramesPerSample = 120;

// Drives its body round a small circle, so it never sleeps.
class Driver : public MonoBehaviour {
public:
    float phase = 0.0f;
    void FixedUpdate() override {
        phase += Time::fixedDeltaTime();
        if (auto* rb = GetComponent<Rigidbody>()) rb->SetVelocity(Vector3(std::cos(phase) * 3.0f, 0.0f, std::sin(phase) * 3.0f));
    }
};

// Walks back and forth between two points.
class Walker : public MonoBehaviour {
public:
    Vector3 a, b;
    bool toB = true;
    void Start() override { GetComponent<NavMeshAgent>()->SetDestination(b); }
    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        if (agent->pathPending() || agent->remainingDistance() > 0.5f) return;
        toB = !toB;
        agent->SetDestination(toB ? b : a);
    }
};

void LoadCity(testing::World& world) {
    content::ContentRegistry::RegisterAll();
    world.LoadScene("OpenWorld 1");
    FillStreetLife(world);
    world.StepFrames(30);
}

// Microseconds per frame: the median of five samples of frames.
double TimeFrames(testing::World& world) {
    double samples[5];
    for (double& s : samples) {
        const auto t0 = Clock::now();
        world.StepFrames(kFramesPerSample);
        s = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kFramesPerSample;
    }
    std::sort(std::begin(samples), std::end(samples));
    return samples[2];
}

int CountBuildings() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Buildings").size()); }

// Extra buildings go on a grid outside the city's ground, as a wider city would have them.
void AddBuildings(int count) {
    const int perRow = 50;
    for (int i = 0; i < count; ++i) {
        GameObject* b = CreatePrimitive(PrimitiveType::Cube, "Building");
        const float height = 12.0f + static_cast<float>((i * 7) % 6) * 6.0f;
        b->transform().SetPosition({120.0f + static_cast<float>(i % perRow) * 16.0f, height / 2.0f,
                                    -400.0f + static_cast<float>(i / perRow) * 16.0f});
        b->transform().SetLocalScale({12.0f, height, 12.0f});
        b->AddComponent<BoxCollider>();
        b->AddComponent<NavMeshSource>();
        b->SetTag("Buildings");
    }
}

// Bodies on the open ground north of the blocks, agents south of them.
void AddMovers(int count) {
    for (int i = 0; i < count; ++i) {
        const float x = -90.0f + static_cast<float>((i / 2) % 40) * 4.5f;
        const float z = 62.0f + static_cast<float>((i / 2) / 40) * 6.0f;
        if (i % 2 == 0) {
            GameObject* car = CreatePrimitive(PrimitiveType::Cube, "Mover");
            car->transform().SetPosition({x, 0.6f, z});
            car->AddComponent<BoxCollider>();
            car->AddComponent<Rigidbody>()->SetMass(800.0f);
            car->AddComponent<Driver>()->phase = static_cast<float>(i);
        } else {
            GameObject* walker = CreatePrimitive(PrimitiveType::Capsule, "Walker");
            walker->transform().SetPosition({x, 0.0f, -z});
            walker->AddComponent<NavMeshAgent>();
            auto* w = walker->AddComponent<Walker>();
            w->a = Vector3(x, 0.0f, -z);
            w->b = Vector3(x, 0.0f, -z - 5.0f);
        }
    }
}

void BM_StaticBuildings(benchmark::State& state) {
    testing::World world;
    LoadCity(world);
    const int asBuilt = CountBuildings();
    double baseUs = 0.0, grownUs = 0.0;
    for (auto _ : state) {
        baseUs = TimeFrames(world);
        AddBuildings(static_cast<int>(state.range(0)) - asBuilt);
        world.StepFrames(30);
        grownUs = TimeFrames(world);
    }
    state.counters["buildings"] = CountBuildings();
    state.counters["city_buildings"] = asBuilt;
    state.counters["city_us"] = baseUs;
    state.counters["us_per_frame"] = grownUs;
    state.counters["ratio"] = baseUs > 0 ? grownUs / baseUs : 0.0;
}
BENCHMARK(BM_StaticBuildings)->Arg(320)->Arg(2500)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MovingObjects(benchmark::State& state) {
    testing::World world;
    LoadCity(world);
    NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    NavMesh::Build(settings);
    world.StepFrames(5);
    const int count = static_cast<int>(state.range(0));
    double baseUs = 0.0, movingUs = 0.0;
    for (auto _ : state) {
        baseUs = TimeFrames(world);
        AddMovers(count);
        world.StepFrames(60);
        movingUs = TimeFrames(world);
    }
    state.counters["objects"] = count;
    state.counters["city_us"] = baseUs;
    state.counters["us_per_frame"] = movingUs;
    state.counters["us_per_object"] = count > 0 ? (movingUs - baseUs) / count : 0.0;
}
BENCHMARK(BM_MovingObjects)->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::echoToStderr = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
