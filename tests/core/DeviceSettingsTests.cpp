// Device, performance and log settings: the far plane after cut-scenes on weak devices, the bank hider, the fog
// switch, the log handler and the one-shot engine options.
#include <gtest/gtest.h>

#include "core/DeviceSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "hero/PlayerManager.h"
#include "quests/QuestScript.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;

// Checks components that change engine-wide settings: a test puts the setting or device profile
// into a known state, wakes the component, raises an event or toggles its object, and reads the
// setting back. Device memory goes in through this helper, which replaces the whole profile and
// therefore has to run before the component wakes. Much of the state is static (fog, refresh rate,
// sleep timeout, area cost), so tests that change those values put them back at the end.
// Components that act on enable or disable are added to inactive objects where the test needs to
// choose that moment itself.
void UseDevice(int memoryMB) {
    engine::DeviceProfile profile;
    profile.systemMemoryMB = memoryMB;
    profile.batteryLevel = -1.0f;
    engine::Device::SetProfile(profile);
}

TEST(LowEndDeviceOptimizations, FarPlaneIs175OnlyWhenACutsceneEndsOnAWeakDevice) {
    struct Case {
        int memoryMB;
        bool cutsceneOn;
        float far;
    };
    // Just the first row moves the far plane: 1024 MB and a cut-scene that ends give 175. A
    // cut-scene that starts, or 8192 MB, gives 1000, the same value the camera shows in the test
    // below where the component is disabled.
    const Case cases[] = {{1024, false, 175.0f}, {1024, true, 1000.0f}, {8192, false, 1000.0f}, {8192, true, 1000.0f}};
    for (const Case& c : cases) {
        engine::testing::World world;
        UseDevice(c.memoryMB);
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        // The spawner starts hidden and must be on after one frame, before any cut-scene event, on
        // weak and strong devices alike.
        auto* spawner = comptest::Object("TrafficSpawner", false);
        comptest::Wired<LowEndDeviceOptimizations>("Optimizations", [&](LowEndDeviceOptimizations& o) {
            o.mainCam = cam;
            o.defaultTrafficSpawner = spawner;
        });
        world.StepFrames(1);
        EXPECT_TRUE(spawner->activeSelf());
        // The far plane is read straight after Raise with no frame between, so the listener has to
        // act inside the call.
        QuestScript::cutsceneEnabledEvent.Raise(nullptr, c.cutsceneOn);
        EXPECT_FLOAT_EQ(cam->farClipPlane, c.far) << c.memoryMB << " MB, cut-scene on " << c.cutsceneOn;
    }
}

TEST(LowEndDeviceOptimizations, DisabledItNoLongerListens) {
    engine::testing::World world;
    UseDevice(1024);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* o = comptest::Wired<LowEndDeviceOptimizations>("Optimizations", [&](auto& x) { x.mainCam = cam; });
    world.StepFrames(1);
    // Memory and event value match the 175 case above, so the disabling is the one thing that can
    // keep the far plane at 1000.
    o->SetEnabled(false);
    QuestScript::cutsceneEnabledEvent.Raise(nullptr, false);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 1000.0f);
}

TEST(DisableBankOnEnable, TwoHidersAndOneDisabledShowTheBankAgain) {
    engine::testing::World world;
    GameObject* bank = comptest::Object("Bank");
    comptest::Wired<ManualOptimizationsScript>("Optimizations", [&](auto& m) { m.bank = bank; });
    // This manager has no bank. If it replaced the first one as the instance, the hiders below
    // would have nothing to switch.
    auto* second = comptest::Wired<ManualOptimizationsScript>("LateOptimizations");
    EXPECT_NE(ManualOptimizationsScript::instance.get(), second);  // the first one to wake wins
    // Adding the component while the object is inactive delays its OnEnable until the
    // SetActive(true) calls below.
    GameObject* a = comptest::Object("HiderA", false);
    a->AddComponent<DisableBankOnEnable>();
    GameObject* b = comptest::Object("HiderB", false);
    b->AddComponent<DisableBankOnEnable>();
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_FALSE(bank->activeSelf());
    // Hiders are not counted: the latest enable or disable decides. Two enables followed by one
    // disable leave the bank visible.
    b->SetActive(false);
    EXPECT_TRUE(bank->activeSelf());  // although A is still enabled
}

TEST(DisableBankOnEnable, WithoutAManagerNothingIsSwitched) {
    engine::testing::World world;
    // Clearing the static makes both the enable and the disable run without a manager. The last
    // check shows that neither of them creates one.
    ManualOptimizationsScript::instance = nullptr;
    GameObject* hider = comptest::Object("Hider", false);
    hider->AddComponent<DisableBankOnEnable>();
    hider->SetActive(true);
    hider->SetActive(false);
    EXPECT_FALSE(ManualOptimizationsScript::instance);
}

TEST(DisableFogOnEnable, SetsTheOppositeNotTheStateFound) {
    engine::testing::World world;
    // Fog is a global render setting, so the value found here is kept and written back at the end.
    const bool before = engine::RenderSettings::fog();
    // Starting with fog off tells the two behaviours apart: restoring the old state would leave it
    // off, while setting the opposite turns it on. With fog on at the start both would end the
    // same.
    engine::RenderSettings::SetFog(false);
    GameObject* go = comptest::Object("NoFog", false);
    go->AddComponent<DisableFogOnEnable>();
    go->SetActive(true);
    EXPECT_FALSE(engine::RenderSettings::fog());
    go->SetActive(false);
    EXPECT_TRUE(engine::RenderSettings::fog());  // the scene had fog off, and now it is on
    engine::RenderSettings::SetFog(before);
}

TEST(DebugLogsHandler, LogIsOffOutsideTheEditorAndOneCopyPersists) {
    for (bool editor : {false, true}) {
        engine::testing::World world;
        engine::Application::isEditor = editor;
        // 75 differs from the 60 set at the end of the pass, so a target frame rate of 75 must
        // have been taken from the screen.
        engine::Screen::currentRefreshRate = 75;
        GameObject* first = comptest::Object("Logs");
        first->AddComponent<DebugLogsHandler>();
        world.StepFrames(1);
        EXPECT_EQ(engine::Debug::logEnabled, editor);
        EXPECT_EQ(engine::Application::targetFrameRate, 75);
        engine::Debug::logEnabled = true;
        GameObject* later = comptest::Object("LogsAgain");
        later->AddComponent<DebugLogsHandler>();
        // The second handler's object is expected to be destroyed, so it is held through a Ref,
        // which can still be asked whether its object is alive.
        const engine::Ref<GameObject> laterRef(later);
        world.StepFrames(2);
        EXPECT_FALSE(engine::IsAlive(laterRef));
        EXPECT_EQ(DebugLogsHandler::instance->gameObject().name(), "Logs");
        // Destroy takes effect later in the frame, so a frame is stepped before the instance is
        // expected to be empty.
        engine::Destroy(first);
        world.StepFrames(1);
        EXPECT_FALSE(DebugLogsHandler::instance);
        engine::Screen::currentRefreshRate = 60;
    }
}

TEST(EngineSettings, ScreenSleepNavCostDepthModeAndHeroCameraFar) {
    engine::testing::World world;
    // The sleep timeout is static, so it is saved here and restored at the end, as the cost of
    // area 3 is set back to 1.
    const int sleepBefore = engine::Screen::sleepTimeout;
    comptest::Wired<NeverTimeoutScreen>("NeverSleep");
    comptest::Wired<SetNavMeshAreaCost>("AreaCost", [](auto& c) {
        c.indexOfNavmeshAreaToChange = 3;
        c.newCost = 7.0f;
    });
    GameObject* camGo = comptest::Object("Cam");
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Starting from Depth makes the change to None visible. The object is already active, so the
    // component wakes as soon as it is added.
    cam->depthTextureMode = engine::DepthTextureMode::Depth;
    camGo->AddComponent<SetCameraDepthModeOnEnable>();
    auto* hero = GameObject::Create("HeroCam")->AddComponent<engine::Camera>();
    // 175 is the shortened far plane from the weak-device test. Starting there shows that hiding
    // the resetter really writes 300.
    hero->farClipPlane = 175.0f;
    // The manager's own wake is not needed: only its hero camera is read.
    auto* manager = comptest::Object("PlayerManager", false)->AddComponent<PlayerManager>();
    manager->robotCam = hero;
    // The manager sleeps and cannot register itself, so the static is set by hand for the resetter
    // to reach the hero camera.
    PlayerManager::instance = manager;
    GameObject* resetter = comptest::Object("FarReset");
    resetter->AddComponent<ResetGameCameraFarToDefaultOnDisable>();
    world.StepFrames(1);
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::SleepTimeout::NeverSleep);
    EXPECT_FLOAT_EQ(engine::NavMesh::GetAreaCost(3), 7.0f);
    EXPECT_EQ(cam->depthTextureMode, engine::DepthTextureMode::None);
    resetter->SetActive(false);
    EXPECT_FLOAT_EQ(hero->farClipPlane, 300.0f);
    engine::Screen::sleepTimeout = sleepBefore;
    engine::NavMesh::SetAreaCost(3, 1.0f);
}

}  // namespace
