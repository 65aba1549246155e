// The helper scenes as the content builds them: the debug demo's on-screen menu and Space experiments, the
// helpers demo's vicinity table, alert and chase camera, and the city's helpers wired where they belong.
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/AttackHintTrigger.h"
#include "core/DebugAids.h"
#include "core/DeviceSettings.h"
#include "core/PedestrianAI.h"
#include "core/UiHelpers.h"
#include "core/VicinitySwitches.h"
#include "core/WorldEffects.h"
#include "core/TQConstants.h"
#include "city/VehicleSamples.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "platform/spline/SplineMove.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::FindObjectOfType;
using engine::FindObjectsOfType;
using engine::GameObject;

// Loads whole scenes by name, runs them for a few frames and then finds the components by type, so
// the checks cover the wiring the content gives them. SetUp registers the content before a test
// loads its scene. The tests then act through injected input, elapsed time or a moved hero, and
// step the world before they look at the outcome.
class HelperScenesTest : public ::testing::Test {
protected:
    engine::testing::World world;
    void SetUp() override { content::ContentRegistry::RegisterAll(); }
};

// The steps build on one another: Space stops time, and L has to release it before the mover can
// be seen moving.
TEST_F(HelperScenesTest, DebugDemoMenuClicksAndSpaceExperiments) {
    world.LoadScene("DebugDemo");
    world.StepFrames(2);
    auto* menu = FindObjectOfType<TestMenu>();
    ASSERT_NE(menu, nullptr);
    // The click is placed from the screen height, so it keeps the same distance to that edge at
    // any resolution: a height of 720 gives a y of 690.
    const float top = static_cast<float>(engine::Screen::height());
    engine::InputInjector::MoveMouse({100, top - 30});
    // Press and release fall in separate frames so that the menu sees the button go down and then
    // up; the sets are checked after the second.
    engine::InputInjector::PressMouse(0);
    world.StepFrames(1);
    engine::InputInjector::ReleaseMouse(0);
    world.StepFrames(1);
    EXPECT_FALSE(menu->opaqueSet->activeSelf());
    EXPECT_TRUE(menu->shadowSet->activeSelf());
    // The switchboard has testing on here: the test panel shows.
    GameObject* panel = nullptr;
    for (auto* buttons : FindObjectsOfType<TestingScript>()) panel = &buttons->gameObject();
    ASSERT_NE(panel, nullptr);
    auto* mover = FindObjectOfType<spline::splineMove>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->isMoving());
    engine::InputInjector::TapKey(engine::KeyCode::Space);
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // StepFrames still runs frames while the time scale is 0, which is how this key can be read at
    // all.
    engine::InputInjector::TapKey(engine::KeyCode::L);
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.StepFrames(30);
    EXPECT_TRUE(mover->isMoving());
}

TEST_F(HelperScenesTest, HelpersDemoEffectsAndVehicleSamplesRun) {
    world.LoadScene("HelpersDemo");
    world.StepFrames(1);
    auto* table = FindObjectOfType<TurnOnInVicinity>();
    auto* alert = FindObjectOfType<AlertTextColor>();
    auto* chase = FindObjectOfType<CarCamera>();
    ASSERT_TRUE(table && alert && chase);
    ASSERT_TRUE(table->objectToDisable);
    // Each sample in the loop sets one of these two flags. Both states must turn up within the 30
    // seconds, but neither the moment nor the order matters.
    bool shown = false, hidden = false;
    for (int i = 0; i < 30; ++i) {  // the loop walker passes the table and walks on
        world.AdvanceSeconds(1.0f);
        (table->objectToDisable->activeSelf() ? shown : hidden) = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_LT(alert->alertText->color.b, 0.99f);  // flashing towards yellow at some point
    // Read after the same last frame as the camera, so both positions belong together: a target at
    // y 0.5 puts the camera at 3.0.
    const engine::Vector3 kart = chase->cameraTarget->position();
    EXPECT_NEAR(chase->transform().position().y, kart.y + 2.5f, 1e-3f);
}

TEST_F(HelperScenesTest, CityWiresItsHelpers) {
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(1);
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->gameObject().GetComponent<Underwater>(), nullptr);
    ASSERT_TRUE(ManualOptimizationsScript::instance);
    ASSERT_TRUE(ManualOptimizationsScript::instance->bank);
    EXPECT_EQ(ManualOptimizationsScript::instance->bank->name(), "Bank");
    auto* lowEnd = FindObjectOfType<LowEndDeviceOptimizations>();
    ASSERT_NE(lowEnd, nullptr);
    EXPECT_EQ(lowEnd->mainCam.get(), camera);
    EXPECT_TRUE(lowEnd->defaultTrafficSpawner);
    auto* board = FindObjectOfType<TQTestingManagerScript>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->enableTesting);
    // Passes when the board has no player manager; it fails only if there is one with testing
    // switched on.
    EXPECT_FALSE(board->playerMgr && board->playerMgr->testing);
    EXPECT_NE(FindObjectOfType<WindEffect>(), nullptr);
    // The switch tables and alerts have lower bounds, so the city may gain more of them, while the
    // park walkers are counted exactly, by the start of their names.
    EXPECT_GE(FindObjectsOfType<TurnOnInVicinity>().size(), 3u);
    EXPECT_GE(FindObjectsOfType<AlertTextColor>(true).size(), 2u);
    int parkWalkers = 0;
    for (auto* walker : FindObjectsOfType<PedestrianAI>())
        if (walker->gameObject().name().rfind("ParkWalker", 0) == 0) ++parkWalkers;
    EXPECT_EQ(parkWalkers, 2);
    EXPECT_EQ(FindObjectOfType<TestMenu>(true), nullptr);  // the debug aids stay out of the city
}

TEST_F(HelperScenesTest, TheCitysAttackHintPulsesTheFireButtonWhenItsHeroWalksToTheRange) {
    // Written before the scene loads, so that its start-up finds this value and not one left in
    // the store by an earlier run.
    engine::PlayerPrefs::SetInt(AttackHintTrigger::kIntroQuestPref, 0);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(1);
    auto* hint = FindObjectOfType<AttackHintTrigger>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->attackBtn && hint->tpsCameraController);
    auto* manager = PlayerManager::instance.get();
    ASSERT_TRUE(manager && manager->currentPlayer);
    GameObject& hero = manager->currentPlayer->gameObject();
    EXPECT_EQ(hint->heroName, hero.name());
    EXPECT_FALSE(hint->isComplete) << "the start is clear of the hint";
    // The hero is set down on the hint, not steered there. The wait that follows is tied to the
    // scale check at the end: the button pulses, so another moment could catch it smaller.
    hero.transform().SetPosition(hint->transform().position());
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(hint->isComplete);
    EXPECT_GT(hint->attackBtn->transform().localScale().x, 1.2f);
}

}  // namespace
