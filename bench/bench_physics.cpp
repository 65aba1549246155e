// Physics steps of a city block in three phases and one crowd update, each beside the same work done on Bullet and
// Detour directly in the same run. overhead_ratio = layer time / raw time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "bench/CrowdBaseline.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "bench/PhysicsBaseline.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60.0f;
const Vector3 kBuilding(4, 8, 4);

// Centre positions shared by both sides. The engine objects and PhysicsBaseline are built from the
// same lists, so moving something here moves it in both.
struct Layout {
    std::vector<Vector3> statics, dynamics, cars, capsules;
};

// 300 buildings on a 20 x 15 grid 12 m apart; crates, cars and walkers in the streets between them.
Layout CityBlock() {
    Layout l;
    // The centre height of 4 is half the building height of 8, which puts the base at y 0.
    // Building 21 stands at (12, 4, 12).
    for (int i = 0; i < 300; ++i) l.statics.push_back({(i % 20) * 12.0f, 4.0f, (i / 20) * 12.0f});
    // Twenty columns of ten crates, each crate 1.1 above the one below, so they fall and pile up.
    // Crate 45 starts at (66, 4.2, 3).
    for (int i = 0; i < 200; ++i) l.dynamics.push_back({(i % 20) * 12.0f + 6.0f, 2.0f + (i / 20) * 1.1f, 3.0f});
    // Ten cars in each of five rows, 24 m apart. Car 13 starts at (78, 1, 42), midway between the
    // building rows at z 36 and 48.
    for (int i = 0; i < 50; ++i) l.cars.push_back({(i % 10) * 24.0f + 6.0f, 1.0f, (i / 10) * 24.0f + 12.0f + 6.0f});
    for (int i = 0; i < 20; ++i) l.capsules.push_back({i * 12.0f + 6.0f, 1.1f, 30.0f});
    return l;
}

// Makes a collider with no Rigidbody, so it stays put. NavMeshSource is there for the crowd
// benchmark, which bakes its mesh from the same boxes.
GameObject* StaticBox(const Vector3& at, const Vector3& size) {
    GameObject* go = GameObject::Create("Building");
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<NavMeshSource>();
    return go;
}

// Counts what it hears, so the layer gathers contacts and overlaps for its object.
class Listener : public MonoBehaviour {
public:
    int heard = 0;
    // Enter and stay add contact points, while an exit or a trigger call adds one. A crate that
    // lands with 4 points, stays one step with 4 and then leaves has heard 9. The raw side has to
    // count by the same rule for the two totals to be comparable.
    void OnCollisionEnter(Collision& c) override { heard += c.contactCount(); }
    void OnCollisionStay(Collision& c) override { heard += c.contactCount(); }
    void OnCollisionExit(Collision&) override { ++heard; }
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

// Triggers goes through the same 600 untimed steps as Settled, since only Settling skips them.
enum class Phase { Settling, Settled, Triggers };

// Trigger zones over the streets, where crates land and cars and walkers pass.
std::vector<Vector3> TriggerZones() {
    std::vector<Vector3> zones;
    // Five rows of twenty zones. The first row, at z 3, lies under the crate columns; zone 25 is
    // at (66, 1, 15). With a height of 2 the zones reach from the ground up to y 2.
    for (int i = 0; i < 100; ++i) zones.push_back({(i % 20) * 12.0f + 6.0f, 1.0f, (i / 20) * 12.0f + 3.0f});
    return zones;
}
const Vector3 kZone(4, 2, 4);

// One physics step of the city block, timed from the crates' fall (settling), after they sleep (settled), and
// after they sleep with trigger zones and a listening script on every crate and walker (triggers).
void PhysicsPhase(benchmark::State& state, Phase phase) {
    const Layout l = CityBlock();
    testing::World world;
    // Keeps the engine's fixed step equal to the dt passed to physics.Step below.
    Time::SetFixedDeltaTime(kDt);
    const bool listening = phase == Phase::Triggers;
    // The ground's top is at y 0, level with the building bases. It is not in l.statics, so
    // PhysicsBaseline does not receive it and a new size here would not reach the raw side.
    StaticBox({0, -0.5f, 0}, {1000, 1, 1000});
    for (const Vector3& p : l.statics) StaticBox(p, kBuilding);
    std::vector<Listener*> listeners;
    for (const Vector3& p : l.dynamics) {
        GameObject* go = GameObject::Create("Crate");
        go->transform().SetPosition(p);
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>()->SetMass(10.0f);
        if (listening) listeners.push_back(go->AddComponent<Listener>());
    }
    for (const Vector3& p : l.cars) {
        GameObject* car = GameObject::Create("Car");
        car->transform().SetPosition(p);
        car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        // The masses, the car's box size and the wheel values are not passed to PhysicsBaseline
        // either, so a change to them must be matched there to keep the scenes alike.
        car->AddComponent<Rigidbody>()->SetMass(1200.0f);
        for (int w = 0; w < 4; ++w) {
            GameObject* wheel = GameObject::Create("Wheel", &car->transform());
            // Bit 0 of w picks the side and bit 1 the end of the car: w = 2 gives (-0.9, -0.3,
            // 1.4).
            wheel->transform().SetLocalPosition({(w & 1) ? 0.9f : -0.9f, -0.3f, (w & 2) ? 1.4f : -1.4f});
            auto* wc = wheel->AddComponent<WheelCollider>();
            wc->radius = 0.35f;
            wc->motorTorque = 200.0f;
        }
    }
    std::vector<CharacterController*> walkers;
    for (const Vector3& p : l.capsules) {
        GameObject* go = GameObject::Create("Walker");
        go->transform().SetPosition(p);
        walkers.push_back(go->AddComponent<CharacterController>());
        if (listening) listeners.push_back(go->AddComponent<Listener>());
    }
    PhysicsBaseline raw(l.statics, kBuilding, l.dynamics, l.cars, l.capsules);
    if (listening) {
        for (const Vector3& p : TriggerZones()) {
            GameObject* go = GameObject::Create("Zone");
            go->transform().SetPosition(p);
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize(kZone);
            box->SetIsTrigger(true);
        }
        // Zones and listening are set on the raw side before the first step, so both sides count
        // from the same moment.
        raw.AddTriggers(TriggerZones(), kZone);
        raw.SetListening(true);
    }
    PhysicsWorld& physics = PhysicsWorld::Get();
    // Advances both sides by one step, the layer first, and adds each one's time to its total.
    // Null pointers run the step without recording it, as the warm-up does.
    auto step = [&](double* layerSeconds, double* rawSeconds) {
        const auto t0 = Clock::now();
        // The moves are inside the layer's time because raw.Step moves its capsules too. A step of
        // 0.05 at 60 steps a second is 3 m/s, and the small downward part presses the walkers to
        // the ground.
        for (CharacterController* cc : walkers) cc->Move({0.05f, -0.05f, 0.02f});
        // The physics world is stepped directly instead of through a whole engine frame, so other
        // frame work does not count against the layer.
        physics.Step(kDt);
        const auto t1 = Clock::now();
        raw.Step(kDt);
        const auto t2 = Clock::now();
        if (layerSeconds) *layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        if (rawSeconds) *rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    };
    // Ten seconds is long enough for every crate to fall asleep on both sides.
    if (phase != Phase::Settling)
        for (int i = 0; i < 600; ++i) step(nullptr, nullptr);
    // The totals start after the warm-up, so its 600 steps are not in the averages.
    double layerSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        step(&layerSeconds, &rawSeconds);
        // The checksum is outside both timers but inside the benchmark's own loop. The time the
        // framework prints therefore covers both sides and the checksum; the split is in layer_ms
        // and raw_ms.
        benchmark::DoNotOptimize(raw.Checksum());
    }
    // Both sides must end with the same bodies awake and the same contacts, or the ratio compares different work.
    const PhysicsWork layerWork = PhysicsBaseline::WorkOf(physics), rawWork = raw.Work();
    state.counters["layer_awake"] = layerWork.activeBodies;
    state.counters["raw_awake"] = rawWork.activeBodies;
    state.counters["layer_contacts"] = layerWork.contacts;
    state.counters["raw_contacts"] = rawWork.contacts;
    if (listening) {
        // These two describe the last step only, unlike the heard counters, which add up over the
        // warm-up steps as well.
        state.counters["raw_read_points"] = raw.readContacts();
        state.counters["raw_read_overlaps"] = raw.readOverlaps();
        // Both sides' listeners must hear the same calls.
        int heard = 0;
        for (const Listener* each : listeners) heard += each->heard;
        state.counters["layer_heard"] = heard;
        state.counters["raw_heard"] = raw.heard();
    }
    // Average per step: 0.6 s over 300 iterations gives 2 ms.
    state.counters["layer_ms"] = benchmark::Counter(layerSeconds * 1e3 / static_cast<double>(state.iterations()));
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1e3 / static_cast<double>(state.iterations()));
    // With 3 ms for the layer and 2 ms raw the ratio is 1.5. A raw time of zero reports 0 instead
    // of dividing by it.
    state.counters["overhead_ratio"] = rawSeconds > 0 ? layerSeconds / rawSeconds : 0.0;
}

void BM_PhysicsSettling(benchmark::State& state) { PhysicsPhase(state, Phase::Settling); }
void BM_PhysicsSettled(benchmark::State& state) { PhysicsPhase(state, Phase::Settled); }
void BM_PhysicsTriggers(benchmark::State& state) { PhysicsPhase(state, Phase::Triggers); }
// Settling is the crates' first two seconds: every run times the same steps.
BENCHMARK(BM_PhysicsSettling)->Unit(benchmark::kMillisecond)->Iterations(120);
// With a fixed count the framework does not call the function again and again to find one, which
// would repeat the scene setup and the 600 warm-up steps each time.
BENCHMARK(BM_PhysicsSettled)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_PhysicsTriggers)->Unit(benchmark::kMillisecond)->Iterations(300);

// Sends 300 agents through the streets of the same block and times one crowd update on each side
// per iteration. No physics step runs here.
void BM_CrowdUpdate(benchmark::State& state) {
    const Layout l = CityBlock();
    testing::World world;
    // This ground covers x from -11 to 239 and z from -11 to 179, just enough for the block and
    // its streets, which keeps the bake small.
    StaticBox({114, -0.5f, 84}, {250, 1, 190});
    for (const Vector3& p : l.statics) StaticBox(p, kBuilding);
    NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;
    // The bake comes after the boxes, which are its sources, and before the agents, which need a
    // mesh to find their way on.
    NavMesh::Build(settings);
    std::vector<Vector3> starts, targets;
    for (int i = 0; i < 300; ++i) {
        starts.push_back({(i % 20) * 12.0f + 6.0f, 0.0f, (i / 20) * 12.0f + 6.0f});
        // Each target is 7 columns and 5 rows further on, wrapping at the edges, so no two agents
        // share one. Agent 299 starts at (234, 0, 174) and heads for (78, 0, 54).
        targets.push_back({((i + 7) % 20) * 12.0f + 6.0f, 0.0f, (((i / 20) + 5) % 15) * 12.0f + 6.0f});
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        GameObject* go = GameObject::Create("Pedestrian");
        go->transform().SetPosition(starts[i]);
        go->AddComponent<NavMeshAgent>()->SetDestination(targets[i]);
    }
    CrowdBaseline raw(starts, targets);
    NavWorld& nav = NavWorld::Get();
    double layerSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        nav.Update(kDt);
        const auto t1 = Clock::now();
        raw.Update(kDt);
        const auto t2 = Clock::now();
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // The count comes from the raw side only, so it does not show whether the layer placed all its
    // agents.
    state.counters["agents"] = raw.agentCount();
    state.counters["layer_ms"] = benchmark::Counter(layerSeconds * 1e3 / static_cast<double>(state.iterations()));
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1e3 / static_cast<double>(state.iterations()));
    state.counters["overhead_ratio"] = rawSeconds > 0 ? layerSeconds / rawSeconds : 0.0;
}
BENCHMARK(BM_CrowdUpdate)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
