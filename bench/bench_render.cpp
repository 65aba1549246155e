// Frames per second of the window's renderer at 1280x720, buffers swapped as the game does: a synthetic scene
// (500 boxes, 50 lit spheres under point lights, a full UI canvas), the city ("OpenWorld 1") and the main menu.
// One window serves every benchmark: opening many in a row is what made the display refuse. The rasteriser
// thread count (LP_NUM_THREADS, 0 when unset) is recorded with the figures. Needs a display (run under
// xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for the software figure); without one it reports an error and skips.
//
// A frame is split into sim_ms (the engine's step) and draw_ms (drawing, the swap and waiting for the
// rasteriser). The "Still" cases draw a city that does not step, so the same picture every frame: the
// renderer's own cost, free of the simulation's noise. With ROOFTOP_BENCH_SHOTS=DIR each case saves its last
// frame as DIR/<case>.png, to compare the look before and after a change pixel by pixel.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/FrameRenderer.h"
#include "app/Window.h"
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

void BuildScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition(Vector3(0, 14, -30));
    cam->transform().LookAt(Vector3(0, 0, 5));
    cam->AddComponent<Camera>();
    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->type = LightType::Directional;
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    CreatePrimitive(PrimitiveType::Plane, "Ground")->transform().SetLocalScale(Vector3(8, 1, 8));
    for (int i = 0; i < 500; ++i) {
        GameObject* box = CreatePrimitive(PrimitiveType::Cube, "Box");
        box->transform().SetPosition(Vector3(static_cast<float>(i % 25) * 2.0f - 24.0f, 0.5f, static_cast<float>(i / 25) * 2.5f - 10.0f));
        box->GetComponent<MeshRenderer>()->material().SetColor(Color::HSVToRGB(static_cast<float>(i % 50) / 50.0f, 0.5f, 0.9f));
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* ball = CreatePrimitive(PrimitiveType::Sphere, "Lit");
        ball->transform().SetPosition(Vector3(static_cast<float>(i % 10) * 4.0f - 18.0f, 2.0f, static_cast<float>(i / 10) * 8.0f - 8.0f));
        if (i % 6 == 0) {
            auto* light = ball->AddComponent<Light>();
            light->range = 9.0f;
            light->color = Color::HSVToRGB(static_cast<float>(i) / 50.0f, 0.7f, 1.0f);
        }
    }
    GameObject* canvasGo = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasGo->AddComponent<ui::Canvas>();
    auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    for (int i = 0; i < 40; ++i) {
        auto* rt = static_cast<ui::RectTransform*>(&GameObject::CreateWith<ui::RectTransform>("Panel", &canvasGo->transform())->transform());
        rt->SetSizeDelta({140, 60});
        rt->SetAnchoredPosition({static_cast<float>(i % 8) * 150.0f - 525.0f, static_cast<float>(i / 8) * 120.0f - 240.0f});
        rt->gameObject().AddComponent<ui::Image>()->color = Color(0.1f, 0.1f, 0.2f, 0.7f);
        auto* labelRt = static_cast<ui::RectTransform*>(&GameObject::CreateWith<ui::RectTransform>("Label", &rt->transform())->transform());
        labelRt->StretchToParent();
        auto* text = labelRt->gameObject().AddComponent<ui::Text>();
        text->text = "Label " + std::to_string(i);
        text->fontSize = 22;
        text->alignment = ui::TextAnchor::MiddleCenter;
    }
}

app::Window* SharedWindow(std::string& error) {
    static std::unique_ptr<app::Window> window;
    static std::string openError;
    static bool tried = false;
    if (!tried) {
        tried = true;
        window = app::Window::Open({1280, 720, false, false, "bench_render"}, openError);
    }
    error = openError;
    return window.get();
}

double RasteriserThreads() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? std::atof(value) : 0.0;
}

// CPU time of every thread of the process (the rasteriser's too): the work a frame costs, steadier than the
// wall clock on a shared machine.
double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times frames of whatever `build` puts in a fresh world, drawing and swapping each one; `step` false draws
// the world as built, without advancing it. `name` names its screenshot.
template <class Build>
void RenderFrames(benchmark::State& state, const char* name, Build&& build, bool step = true) {
    std::string error;
    app::Window* window = SharedWindow(error);
    if (!window) {
        state.SkipWithError(("no display (" + error + "); run under xvfb-run").c_str());
        return;
    }
    {
        testing::World world(EngineOptions{1.0f / 60.0f, false});
        app::FrameRenderer renderer;
        build(world);
        double simMs = 0.0, drawMs = 0.0;
        const char* shots = std::getenv("ROOFTOP_BENCH_SHOTS");
        const double cpuStart = ProcessCpuMilliseconds();
        for (auto _ : state) {
            window->PumpEvents();
            const auto start = std::chrono::steady_clock::now();
            if (step) world.StepFrames(1);
            const auto drawStart = std::chrono::steady_clock::now();
            simMs += std::chrono::duration<double, std::milli>(drawStart - start).count();
            renderer.Draw(window->width(), window->height(), 1.0f / 60.0f);
            window->EndFrame();
            glFinish();
            drawMs += MillisecondsSince(drawStart);
        }
        const double cpuMs = ProcessCpuMilliseconds() - cpuStart;
        if (shots && *shots) {
            // The back buffer after a swap is undefined, so the shot is a fresh frame of the same world.
            renderer.Draw(window->width(), window->height(), 1.0f / 60.0f);
            window->SaveScreenshot(std::string(shots) + "/" + name + ".png");
            window->EndFrame();
        }
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["sim_ms"] = simMs / frames;
        state.counters["draw_ms"] = drawMs / frames;
        state.counters["process_cpu_ms"] = cpuMs / frames;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draw_calls"] = renderer.stats().drawCalls;
        state.counters["objects"] = renderer.stats().objects;
        state.counters["culled"] = renderer.stats().culled;
        state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
        state.counters["shadow_triangles"] = static_cast<double>(renderer.stats().shadowTriangles);
        state.counters["figure_parts"] = renderer.stats().figureParts;
        state.counters["wheels"] = renderer.stats().wheels;
        state.counters["shadow_casters"] = renderer.stats().shadowCasters;
        state.counters["shadow_draws"] = renderer.stats().shadowDraws;
        state.counters["quality_level"] = QualitySettings::GetQualityLevel();
        state.counters["LP_NUM_THREADS"] = RasteriserThreads();
        state.counters["width"] = window->width();
        state.counters["height"] = window->height();
    }
}

void BM_RenderFrame(benchmark::State& state) {
    RenderFrames(state, "Frame", [](testing::World& world) {
        BuildScene();
        world.StepFrames(2);
    });
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the window: a camera clearing the screen and a swap, nothing drawn.
void BM_RenderEmpty(benchmark::State& state) {
    RenderFrames(state, "Empty", [](testing::World& world) {
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        world.StepFrames(2);
    });
}
BENCHMARK(BM_RenderEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadScene(testing::World& world, const char* name) {
    content::ContentRegistry::RegisterAll();
    world.LoadScene(name);
    world.StepFrames(30);
}

void BM_RenderCity(benchmark::State& state) {
    RenderFrames(state, "City", [](testing::World& world) { LoadScene(world, "OpenWorld 1"); });
}
BENCHMARK(BM_RenderCity)->Unit(benchmark::kMillisecond)->UseRealTime();

// The city at the lowest quality level: plain colours, one sky colour, no shadows (the look's floor).
void BM_RenderCityPlain(benchmark::State& state) {
    RenderFrames(state, "CityPlain", [](testing::World& world) {
        LoadScene(world, "OpenWorld 1");
        QualitySettings::SetQualityLevel(0);
    });
}
BENCHMARK(BM_RenderCityPlain)->Unit(benchmark::kMillisecond)->UseRealTime();

// The city held still: drawing only, the same frame each time.
void BM_RenderCityStill(benchmark::State& state) {
    RenderFrames(state, "CityStill", [](testing::World& world) { LoadScene(world, "OpenWorld 1"); }, false);
}
BENCHMARK(BM_RenderCityStill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderCityStillPlain(benchmark::State& state) {
    RenderFrames(
        state, "CityStillPlain",
        [](testing::World& world) {
            LoadScene(world, "OpenWorld 1");
            QualitySettings::SetQualityLevel(0);
        },
        false);
}
BENCHMARK(BM_RenderCityStillPlain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderMenu(benchmark::State& state) {
    RenderFrames(state, "Menu", [](testing::World& world) { LoadScene(world, "MainMenu"); });
}
BENCHMARK(BM_RenderMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
