// Cost of the engine core's hot paths: a frame of updating scripts, resuming coroutines, raising an event.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/testing/World.h"

namespace {

class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};

// The coroutine is a member that touches resumes through this, so the component has to outlive it.
class Waiter : public engine::MonoBehaviour {
public:
    int resumes = 0;
    engine::Coroutine Loop() {
        // The loop has no exit, so no coroutine finishes and every timed frame faces the same
        // number of waiting ones.
        for (;;) {
            ++resumes;
            co_await nullptr;
        }
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::testing::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // One untimed frame comes first, so one-off work on a component's first frame stays out of the
    // result.
    world.StepFrames(1);
    for (auto _ : state) world.engine().Step();
    // Items are component updates: 50 iterations over 10000 spinners count as 500000, which makes
    // the reported rate per component.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeCoroutines(benchmark::State& state) {
    engine::testing::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Loop());
    }
    world.StepFrames(1);
    for (auto _ : state) world.engine().Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeCoroutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RaiseEvent(benchmark::State& state) {
    engine::Event<int> ev;
    // The handles are kept until the function returns, so no subscription is dropped while events
    // are being raised.
    std::vector<engine::Subscription> subs;
    // Each raise adds 1 per subscriber, so 1000 subscribers would overflow a 32-bit int after
    // about 2.1 million raises.
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) subs.push_back(ev.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) ev.Raise(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaiseEvent)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::echoToStderr = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
