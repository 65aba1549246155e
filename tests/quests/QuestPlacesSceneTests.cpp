// The quest places and map controls of the free-play city as the scene builds them: the headquarters arrival and
// its cut-scene, the mission givers' free-play spots, a quest's far places, the quest counter reset, the details
// panel's slide and the big map's two pinches within the zoom limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "content/quests/HeadQuarters.h"
#include "content/quests/HeadQuartersEntrance.h"
#include "content/quests/QuestDetailsSlide.h"
#include "core/GlobalGameManager.h"
#include "core/SingletonBase.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/PlayerManager.h"
#include "platform/quest/DataSynchronizer.h"
#include "platform/quest/LocationTrigger.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/CameraZoomPinch.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/GameUI.h"
#include "quests/HeadQuartersLocationTriggered.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MapIcon_Quest.h"
#include "quests/MoveMap.h"
#include "quests/QuestDetailsUI.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestScript.h"
#include "quests/ResetDataSyncsOnQuestCompleteorAbort.h"
#include "tests/engine/testing/ThinCity.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Loads the gameplay scene over a thin city and checks the quest places and map controls as the
// scene wires them together. Objects are looked up by name or type, moved or clicked through their
// own methods, and read again after some frames. SetUp must register the content and write the
// preferences before the scene loads. Most tests then work in unpaused time, while the two map
// tests open the big map, and the panel test relies on the pause that brings.
class QuestPlacesSceneTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Declared after the world, so it is destroyed before it.
    std::unique_ptr<engine::testing::ThinCity> thin;

    void SetUp() override {
        content::ContentRegistry::RegisterAll();
        // The city's data goes under the world's own data folder, and the folder has to exist
        // before ThinCity is given it.
        const std::filesystem::path dir = std::filesystem::path(world.dataDir()) / "thin";
        std::filesystem::create_directories(dir);
        thin = std::make_unique<engine::testing::ThinCity>(dir, 0, 0, 0);
        // The preferences are written before LoadScene so that objects waking with the scene find
        // them already set.
        engine::PlayerPrefs::SetInt("SelectedMode", 0);
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        engine::PlayerPrefs::SetInt("IsQuestMapTutorialComplete", 1);
        world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        world.StepFrames(2);
        // The instance is tested before its robot is read, so a missing manager fails here instead
        // of being dereferenced. Hero() counts on both being there.
        ASSERT_TRUE(PlayerManager::instance && PlayerManager::instance->robot);
    }

    // Returns a reference into the scene's CityMap, so it is valid as long as that object lives.
    // The lookup is not checked: the scene must hold a map.
    const content::city::CityLayout& Layout() { return engine::FindObjectOfType<content::city::CityMap>()->layout; }
    GameObject& Hero() { return *PlayerManager::instance->robot; }
    // Moves the hero directly and then runs three frames, which gives the triggers time to notice
    // before the caller checks anything.
    void PutHeroAt(const Vector3& at) {
        Hero().transform().SetPosition(at);
        world.StepFrames(3);
    }
};

// One visit is followed on a running clock: the hero is gone by 1.2 s, the cut-scene is over by
// 5.7 s and he is back by 7.4 s. The counter then tells apart reappearing inside the trigger,
// stepping about in it, and really leaving and returning.
TEST_F(QuestPlacesSceneTest, ArrivingAtTheHeadquartersPlaysItsCutsceneOncePerVisitAndBringsTheHeroBack) {
    GameObject* hqObject = GameObject::Find(content::quests::kHeadQuartersPrefab);
    ASSERT_TRUE(hqObject);
    auto* hq = hqObject->GetComponent<HeadQuartersLocationTriggered>();
    ASSERT_TRUE(hq);
    Transform* cutsceneT = hqObject->transform().Find("ArrivalCutscene");
    ASSERT_TRUE(cutsceneT);
    GameObject& cutscene = cutsceneT->gameObject();
    const Vector3 pad = hqObject->transform().position();
    EXPECT_FALSE(cutscene.activeSelf());
    const auto& layout = Layout();
    // Sidewalks are tested as flat areas by x and z, so the pad's height plays no part.
    EXPECT_TRUE(std::none_of(layout.sidewalks.begin(), layout.sidewalks.end(),
                             [&](const auto& walk) { return walk.Contains(pad.x, pad.z); }))
        << "across the street on the quay, off the sidewalks the quests' routes follow";

    PutHeroAt(pad + Vector3(0, 0.2f, 0));
    EXPECT_EQ(hq->cutscenesStarted, 1) << "walking in on foot starts the cut-scene at once";
    EXPECT_TRUE(cutscene.activeSelf());
    EXPECT_TRUE(cutscene.GetComponent<engine::Camera>()->isActiveAndEnabled());
    // The margin is 0.2 s over the one second the hero stays visible after the cut-scene begins.
    world.AdvanceSeconds(1.2f);
    EXPECT_FALSE(Hero().activeSelf()) << "the hero goes inside a second later";
    world.AdvanceSeconds(4.5f);
    EXPECT_FALSE(cutscene.activeSelf()) << "the cut-scene ends with its timeline";
    world.AdvanceSeconds(1.7f);
    EXPECT_TRUE(Hero().activeSelf()) << "and the hero comes back out";
    EXPECT_EQ(hq->cutscenesStarted, 1) << "coming back into view inside the trigger is no new arrival";

    // One unit off the centre is still inside the trigger, so neither this move nor the hero's
    // return counts as an arrival.
    PutHeroAt(pad + Vector3(0, 0.2f, 1.0f));
    EXPECT_EQ(hq->cutscenesStarted, 1);
    // Twenty units away is outside. This step has to come first, since the second cut-scene
    // depends on the trigger seeing him leave.
    PutHeroAt(pad + Vector3(0, 0.2f, 20.0f));
    PutHeroAt(pad + Vector3(0, 0.2f, 0));
    EXPECT_EQ(hq->cutscenesStarted, 2) << "a new visit after leaving plays it again";
}

// Mission i belongs to the object named "FreePlaySpot i", so the order of the missions list and
// the numbering of the spots must stay in step.
TEST_F(QuestPlacesSceneTest, MissionGiversStandAtTheirFreePlaySpotsWithTheirTriggersOn) {
    CareerModeMissionManager* missions = CareerModeMissionManager::instance.get();
    ASSERT_TRUE(missions);
    ASSERT_FALSE(missions->missions.empty());
    const auto& layout = Layout();
    for (std::size_t i = 0; i < missions->missions.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject& giver = missions->missions[i]->gameObject();
        GameObject* spot = GameObject::Find("FreePlaySpot " + std::to_string(i));
        ASSERT_TRUE(spot);
        // A distance under 0.001 allows for float rounding and nothing more: the giver stands on
        // the spot itself.
        EXPECT_LT((giver.transform().position() - spot->transform().position()).magnitude(), 1e-3f);
        EXPECT_TRUE(giver.activeInHierarchy());
        // Passing true includes inactive children, so a trigger that was switched off is still
        // found and then reported by the enabled check.
        auto* trigger = giver.GetComponentInChildren<QuestGiverTrigger>(true);
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->enabled());
        // Away from every career spot, on a sidewalk of a block.
        for (const auto& anchor : layout.anchors)
            EXPECT_GT((anchor.giver.position - giver.transform().position()).magnitude(), 5.0f) << anchor.name;
        EXPECT_TRUE(std::any_of(layout.sidewalks.begin(), layout.sidewalks.end(), [&](const auto& walk) {
            return walk.Contains(giver.transform().position().x, giver.transform().position().z);
        }));
    }
}

// Spawns the same quest twice, near and then far, and measures two moves: the quest's own Location
// against its far target, and the scene's Tower trigger against where it stood at first.
TEST_F(QuestPlacesSceneTest, TheTowerQuestMovesToItsFarPlacesOnlyWhenTheTuningAsks) {
    auto* spawner = platform::quest::QuestSpawner::Find("QuestSpawner1");
    ASSERT_TRUE(spawner);
    GameObject* trigger = nullptr;
    // The trigger belongs to the scene and not to the spawned quest, so it is picked out by name
    // from all the location triggers.
    for (auto* location : engine::FindObjectsOfType<platform::quest::LocationTrigger>())
        if (location->gameObject().name() == "Tower") trigger = &location->gameObject();
    ASSERT_TRUE(trigger);
    // Read before anything is spawned, since spawning with the far tuning moves the trigger.
    const Vector3 nearTrigger = trigger->transform().position();
    GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    ASSERT_TRUE(global);

    struct Case {
        bool far;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.far);
        // The flag is set before Spawn, as each spawned quest takes it over into its own
        // locationIsFar.
        global->areLocationsFar = c.far;
        spawner->Spawn();
        world.StepFrames(1);
        ASSERT_FALSE(spawner->Spawned().empty());
        // The last entry is the quest just spawned.
        GameObject& quest = *spawner->Spawned().back();
        Transform* location = quest.transform().Find("Location");
        Transform* places = quest.transform().Find("FarPlaces/Target");
        Transform* beacon = quest.transform().Find("Location/FarBeacon");
        Transform* view = quest.transform().Find("OpeningView");
        ASSERT_TRUE(location && places && beacon && view);
        EXPECT_EQ(quest.GetComponent<QuestScript>()->locationIsFar, c.far);
        EXPECT_EQ(beacon->gameObject().activeSelf(), c.far) << "the beacon shows only for far places";
        // For a near quest this distance is over 30, which also proves that the two places really
        // differ. For a far one it drops to almost zero.
        const float offTarget = (location->position() - places->position()).magnitude();
        const float triggerMoved = (trigger->transform().position() - nearTrigger).magnitude();
        if (c.far) {
            EXPECT_LT(offTarget, 1e-3f);
            EXPECT_GT(triggerMoved, 30.0f) << "the place the quest waits for goes with it";
            // A looser limit than for the Location: the trigger has to be within 2 units of the
            // target, not exactly on it.
            EXPECT_LT((trigger->transform().position() - places->position()).magnitude(), 2.0f);
            EXPECT_LT((view->position() - quest.transform().Find("FarPlaces/View")->position()).magnitude(), 1e-3f);
        } else {
            EXPECT_GT(offTarget, 30.0f);
            EXPECT_LT(triggerMoved, 1e-3f) << "near, the quest keeps its own place";
        }
        // The quest is removed and a frame run, so the next case starts without it.
        spawner->DespawnAll();
        world.StepFrames(1);
    }
}

// The counter is raised to 1 before each event, so a zero afterwards comes from the reset and not
// from an untouched start value.
TEST_F(QuestPlacesSceneTest, AQuestStartOrAbortSetsTheShopLessonCounterBackToZero) {
    auto* reset = engine::FindObjectOfType<ResetDataSyncsOnQuestCompleteorAbort>();
    ASSERT_TRUE(reset);
    ASSERT_EQ(reset->dataSyncs.size(), 1u);
    // Done before the listener is attached, so this change does not appear in the published list.
    reset->dataSyncs[0]->DataSourceValueChanged(std::any(1));
    std::vector<int> published;
    auto listen = platform::quest::DataSynchronizer::Listen("ShopTutorial", [&](int v) { published.push_back(v); });
    auto* spawner = platform::quest::QuestSpawner::Find("QuestSpawner0");
    ASSERT_TRUE(spawner && spawner->FirstTemplate());
    QuestScript* quest = spawner->FirstTemplate()->GetComponent<QuestScript>();
    QuestManagerScript::QuestStartEventDelegate.Raise(quest);
    // Comparing the whole list also checks the number of messages: exactly one zero for one event.
    EXPECT_EQ(published, (std::vector<int>{0}));
    reset->dataSyncs[0]->DataSourceValueChanged(std::any(1));
    // The change to 1 happened with the listener attached. Clearing the list leaves the abort's
    // message on its own.
    published.clear();
    QuestManagerScript::OnQuestAbortedEvent.Raise(quest);
    EXPECT_EQ(published, (std::vector<int>{0}));
    EXPECT_EQ(reset->dataSyncs[0]->value, 0);
}

// Opening the big map sets the time scale to 0, so the panel can move only if its animation does
// not depend on scaled time. The positions after 1 and after 41 frames show that it does move.
TEST_F(QuestPlacesSceneTest, TheDetailsPanelSlidesInAndOutWithItsAnimatorWhileTheGameIsPaused) {
    GameUI* maps = GameUI::instance.get();
    ASSERT_TRUE(maps);
    maps->ShowBigMap(true);
    world.StepFrames(1);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    auto icons = engine::FindObjectsOfType<MapIcon_Quest>();
    ASSERT_FALSE(icons.empty());
    // Clicking a quest's map icon is what opens the details panel.
    icons.front()->ClickIcon();
    world.StepFrames(1);
    QuestDetailsUI* details = MapBasedQuestManager::instance->mapQuestUI.questDetailsUI.get();
    ASSERT_TRUE(details);
    ASSERT_TRUE(details->gameObject().activeInHierarchy());
    auto* rect = details->gameObject().GetComponent<engine::ui::RectTransform>();
    auto* animator = details->gameObject().GetComponent<engine::Animator>();
    ASSERT_TRUE(rect && animator);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Expand"));
    // Taken after a single frame, while the panel is still on its way. The resting position is
    // read 40 frames later.
    const float early = rect->anchoredPosition().x;
    world.StepFrames(40);
    const float open = rect->anchoredPosition().x;
    EXPECT_GT(early, open + 50.0f) << "it comes in from the right";

    details->collapseDetailsBtn->onClick.Invoke();
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Collapse"));
    world.StepFrames(40);
    // The tucked position is measured from the open one, so the check holds wherever the open
    // panel rests.
    EXPECT_NEAR(rect->anchoredPosition().x, open + content::quests::QuestDetailsSlide::kTuck, 1e-2f)
        << "collapsed, it rests past the right edge";
    // Half the width is taken off the panel's x to reach its left edge, so the whole panel lies
    // beyond 640 and not just its centre.
    EXPECT_GT(rect->anchoredPosition().x - rect->sizeDelta().x * 0.5f, 640.0f);
    maps->ShowBigMap(false);
}

// Both pinches act on the big-map camera in one frame; the plane's clamp, which runs after the camera's own
// pinch, keeps the size within [-1000, -200] after every frame, spreading and closing the fingers.
TEST_F(QuestPlacesSceneTest, ATwoFingerPinchOnTheBigMapStaysWithinTheZoomLimitsBothWays) {
    GameUI* maps = GameUI::instance.get();
    ASSERT_TRUE(maps);
    engine::Camera* big = maps->mapUI.bigMapView.get();
    ASSERT_TRUE(big);
    auto* pinch = big->gameObject().GetComponent<CameraZoomPinch>();
    ASSERT_TRUE(pinch);
    EXPECT_FALSE(pinch->enabled()) << "off while the big map is closed";
    const float closedSize = big->orthographicSize;

    const float cx = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float cy = static_cast<float>(engine::Screen::height()) * 0.5f;
    engine::InputInjector::MoveMouse({cx, cy});
    // Puts two fingers at equal distances either side of the screen's centre, changes that half
    // distance by step each frame, and records the camera size after every frame. A positive step
    // spreads the fingers and a negative one closes them.
    const auto pinchFor = [&](float from, float step, int frames, std::vector<float>& sizes) {
        engine::InputInjector::TouchBegin(0, {cx - from, cy});
        engine::InputInjector::TouchBegin(1, {cx + from, cy});
        // A frame with both fingers down and still gives the first move an earlier distance to be
        // compared with.
        world.StepFrames(1);
        float half = from;
        for (int i = 0; i < frames; ++i) {
            // The floor of 5 keeps the fingers from crossing. From 1600 with a step of -60 the
            // half distance is 40 after 26 frames; the next would be -20 and becomes 5, where it
            // stays.
            half = std::max(5.0f, half + step);
            engine::InputInjector::TouchMove(0, {cx - half, cy});
            engine::InputInjector::TouchMove(1, {cx + half, cy});
            world.StepFrames(1);
            sizes.push_back(big->orthographicSize);
        }
        engine::InputInjector::TouchEnd(0, {cx - half, cy});
        engine::InputInjector::TouchEnd(1, {cx + half, cy});
        // Lets the lifted fingers be processed, so the next pinch begins with none down.
        world.StepFrames(1);
    };

    std::vector<float> closed;
    // The fingers go from 50 to 350 either side of the centre, a real spread, yet the size must
    // stay exactly as it was.
    pinchFor(50.0f, 60.0f, 5, closed);
    EXPECT_EQ(big->orthographicSize, closedSize) << "no zoom with the big map closed";

    maps->ShowBigMap(true);
    world.StepFrames(1);
    EXPECT_TRUE(pinch->enabled());
    std::vector<float> spreading, closing;
    pinchFor(20.0f, 60.0f, 40, spreading);
    ASSERT_FALSE(spreading.empty());
    // Sizes are negative on this camera: nearer to zero is closer in, so -200 is the nearest view
    // and -1000 the widest. This entry is the size after the first move.
    EXPECT_GT(spreading.front(), -810.0f) << "spreading zooms in";
    for (float size : spreading) EXPECT_LE(size, -200.0f);
    // Forty steps of 60 spread the fingers far enough to reach the near limit, so the loop above
    // tests the clamp and not just free movement.
    EXPECT_FLOAT_EQ(spreading.back(), -200.0f);
    // The closing pinch is made twice, lifting the fingers and starting wide again, to cover the
    // whole way back to -1000. Both runs add to the same list.
    pinchFor(1600.0f, -60.0f, 30, closing);
    pinchFor(1600.0f, -60.0f, 30, closing);
    for (float size : closing) EXPECT_GE(size, -1000.0f);
    EXPECT_FLOAT_EQ(closing.back(), -1000.0f);
    maps->ShowBigMap(false);
    // No frame is run after closing the map, so the pinch is switched off within ShowBigMap
    // itself.
    EXPECT_FALSE(pinch->enabled());
}

}  // namespace
