// Cost of a preferences save in a big store: a save writes only what changed, so one changed key in 200,000
// rows should cost about what it costs in a small store.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

void BM_SaveOneChangedKey(benchmark::State& state) {
    engine::Debug::echoToStderr = false;
    const auto dir = std::filesystem::temp_directory_path() / ("rooftop-bench-prefs-" + std::to_string(state.range(0)));
    std::filesystem::remove_all(dir);
    engine::PlayerPrefs::ResetForTests();
    engine::PlayerPrefs::Open(dir.string());
    for (int i = 0; i < state.range(0); ++i) engine::PlayerPrefs::SetInt("key." + std::to_string(i), i);
    engine::PlayerPrefs::Save();
    int counter = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("CurrentCoins", ++counter);
        benchmark::DoNotOptimize(engine::PlayerPrefs::Save());
    }
    engine::PlayerPrefs::ResetForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOneChangedKey)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
