// The level-mission chain: spawning on distinct points, kills paying 500, the busy chain, the countdown, the
// mission-number draw, the debug keys, the arrows and the drug-deal props.
#include <set>

#include <gtest/gtest.h>

#include "city/Enemy.h"
#include "city/EnemyContainer.h"
#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/ArrowScript.h"
#include "quests/ArrowsVicinityCheck.h"
#include "quests/DrugDealManager.h"
#include "quests/MegaMissionManager.h"
#include "quests/MissionManager.h"
#include "quests/SemiMission.h"
#include "quests/TimeScript.h"
#include "tutorials/TutorialManager.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace {

using engine::GameObject;

using engine::testing::Logged;

// A career scene's chain: one slot with a mission per level, an enemy container with one template, the scene
// manager and the global manager.
struct MissionScene {
    // Plain pointers into the objects that Build creates; levels holds the missions in level
    // order, so a test can reach one that is not running.
    GlobalGameManager* global = nullptr;
    LocalGameManager* local = nullptr;
    EnemyContainer* container = nullptr;
    MegaMissionManager* chain = nullptr;
    MissionManager* slot = nullptr;
    std::vector<SemiMission*> levels;

    // Points are counted per level and set only how many places there are to spawn. The number of
    // enemies is the mission's own.
    void Build(int points, int levelCount = 2, CurrentMode mode = CurrentMode::CAREER) {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode = mode;
        local = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        container = GameObject::Create("EnemyContainer")->AddComponent<EnemyContainer>();
        // A template is a name with a function that fills an empty object; adding Enemy here is
        // what gives the spawned ones their kill callback.
        container->enemies.push_back({"Gangster", [](GameObject& root) { root.AddComponent<Enemy>(); }});
        GameObject* root = GameObject::Create("CareerMode");
        // The chain is assembled under an inactive root and switched on at the end, so that its
        // components do not start with empty mission lists.
        root->SetActive(false);
        chain = GameObject::Create("MegaMissionManager", &root->transform())->AddComponent<MegaMissionManager>();
        slot = GameObject::Create("Missions", &chain->transform())->AddComponent<MissionManager>();
        for (int l = 0; l < levelCount; ++l) {
            GameObject* level = GameObject::Create("Level " + std::to_string(l), &slot->transform());
            auto* mission = level->AddComponent<SemiMission>();
            for (int p = 0; p < points; ++p) {
                GameObject* point = GameObject::Create("Spawn " + std::to_string(p), &level->transform());
                // The x tells the points of a level apart and the z tells the levels apart: point
                // 3 of level 1 stands at (30, 0, 100). The tests count used points by x alone, so
                // x must stay unique within a level.
                point->transform().SetPosition({10.0f * static_cast<float>(p), 0.0f, 100.0f * static_cast<float>(l)});
                mission->position.emplace_back(&point->transform());
            }
            // The position in this list is the level number, so missions have to be added in level
            // order.
            slot->semiMission.emplace_back(mission);
            levels.push_back(mission);
        }
        chain->missions.emplace_back(slot);
        root->SetActive(true);
    }
    // Null when the current level has no mission, so callers must check it unless they know that
    // one has started.
    SemiMission* running() const { return slot->currentMission.get(); }
};

class LevelMissionTest : public ::testing::Test {
protected:
    engine::testing::World world;
    MissionScene scene;
    int completions = 0;

    // A fixed seed makes the random draws the same on each run, so a failure can be repeated.
    void SetUp() override { engine::Random::InitState(3); }
    void Start(int points, int level = 0) {
        // The level is stored before the scene is built and the mission started, since the stored
        // number decides which mission runs. Changing it after the start would come too late.
        engine::PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, level);
        scene.Build(points);
        world.StepFrames(1);
        scene.chain->StartMission([this] { ++completions; });
    }
};

TEST_F(LevelMissionTest, FiveEnemiesTakeFivePointsOnceEach) {
    Start(5);
    SemiMission* mission = scene.running();
    ASSERT_EQ(mission, scene.levels[0]);
    ASSERT_EQ(mission->temp.size(), 5u);
    // Spawn points differ in x, so the set's size is the number of different points used; two
    // enemies on one point would collapse into a single entry.
    std::set<float> xs;
    for (const auto& enemy : mission->temp) {
        EXPECT_TRUE(enemy->activeSelf());
        xs.insert(enemy->transform().position().x);
    }
    EXPECT_EQ(xs.size(), 5u) << "no two share a point";
    EXPECT_EQ(scene.container->GetSpawnedEnemies().size(), 5u);
    EXPECT_TRUE(scene.chain->hasMission);
    EXPECT_EQ(scene.local->totalPointToCollect, mission->totalPointToCollect) << "registered with the scene";
}

TEST_F(LevelMissionTest, FewerPointsThanEnemiesStillSpawnsThemAllWithOneLogLine) {
    Start(3);
    SemiMission* mission = scene.running();
    ASSERT_EQ(mission->temp.size(), 5u);
    EXPECT_EQ(Logged("3 spawn points for 5 enemies"), 1);
    std::set<float> xs;
    for (const auto& enemy : mission->temp) xs.insert(enemy->transform().position().x);
    // Five enemies on three points means two reuses, but three different values show that no point
    // was left empty while another was taken twice.
    EXPECT_EQ(xs.size(), 3u) << "every point is used before any is used again";
}

TEST_F(LevelMissionTest, AKillPaysFiveHundredAndTheMissionCompletesThroughTheChain) {
    Start(5);
    SemiMission* mission = scene.running();
    GameObject* enemy = mission->temp.front().get();
    auto* fighter = enemy->GetComponent<Enemy>();
    // The callback is called directly in place of a real kill, so it must be set; calling an empty
    // one would fail in a less clear way.
    ASSERT_TRUE(fighter->EnemyDistroyed);
    fighter->EnemyDistroyed(enemy->transform());
    world.AdvanceSeconds(4.5f);  // credited once the popup is gone
    EXPECT_EQ(scene.local->creditedPoints(), SemiMission::kPointsPerKill);

    // Leaving the list is a separate call from the payment above, so both are needed for a full
    // kill. The mission can then be completed with four enemies still listed, as completion does
    // not wait for an empty list.
    scene.chain->RemoveEnemyFromList(*enemy);
    EXPECT_EQ(mission->temp.size(), 4u);
    mission->OnCompleteCurrentMission();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scene.chain->hasMission);
    EXPECT_FALSE(mission->isActive);
    EXPECT_EQ(Logged("Mission Completed"), 1);
    mission->OnCompleteCurrentMission();
    EXPECT_EQ(Logged("No Mission Defined"), 1) << "the callback runs once";
}

// The end of the mini tutorials starts the chain, but they play once per install: a career level played after
// them starts its mission itself, 2 s in; free play never does.
TEST(LevelMissionStartTest, ACareerLevelAfterTheMiniTutorialsStartsItsMissionTwoSecondsIn) {
    struct Case {
        CurrentMode mode;
        int tutorialDone;
        bool starts;
    };
    // The second and third cases each change one condition of the first, so both the career mode
    // and the finished tutorials are shown to be needed.
    const Case cases[] = {{CurrentMode::CAREER, 1, true}, {CurrentMode::CAREER, 0, false}, {CurrentMode::OPENWORLD, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "career " << (c.mode == CurrentMode::CAREER) << ", tutorials done " << c.tutorialDone);
        // A new world is made on each pass and the preference is set before the scene is built, so
        // the chain sees this case's value from its first frame.
        engine::testing::World world;
        engine::PlayerPrefs::SetInt(TutorialManager::kDonePref, c.tutorialDone);
        MissionScene scene;
        scene.Build(5, 2, c.mode);
        // The checks stand at 1.5 and 2.5 seconds, on both sides of the start at 2 seconds.
        // Without the first one, a mission that started at once would pass as well.
        world.AdvanceSeconds(1.5f);
        EXPECT_FALSE(scene.chain->hasMission) << "not before 2 s";
        world.AdvanceSeconds(1.0f);
        EXPECT_EQ(scene.chain->hasMission, c.starts);
        // The left side guards against a null mission, which is possible in the cases where
        // nothing starts.
        EXPECT_EQ(scene.running() && scene.running()->isActive, c.starts);
        EXPECT_EQ(scene.container->GetSpawnedEnemies().size(), c.starts ? 5u : 0u);
    }
}

TEST_F(LevelMissionTest, ABusyChainOnlyUpdatesItsTimeStamp) {
    Start(5);
    const float first = scene.chain->missionStartedTimeStamp;
    world.AdvanceSeconds(1.0f);
    int other = 0;
    // A second start while a mission runs drops its callback: only the time stamp moves, and
    // completing the mission later calls the first callback alone.
    scene.chain->StartMission([&] { ++other; });
    EXPECT_EQ(Logged("Already has a  mission"), 1);
    EXPECT_GT(scene.chain->missionStartedTimeStamp, first);
    EXPECT_EQ(scene.running()->temp.size(), 5u) << "no second spawn";
    scene.running()->OnCompleteCurrentMission();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(LevelMissionTest, ALevelWithoutAMissionStartsNothing) {
    // Build makes levels 0 and 1 only, so 7 lies past the end of the list. The chain has to log
    // this and start nothing, without falling back to another level.
    Start(5, 7);
    EXPECT_EQ(scene.running(), nullptr);
    EXPECT_EQ(Logged("CurrentLevel 7 has no level mission"), 1);
    EXPECT_TRUE(scene.container->GetSpawnedEnemies().empty());
    for (SemiMission* level : scene.levels) EXPECT_FALSE(level->isActive);
}

TEST_F(LevelMissionTest, DebugKeysActOnlyWhileTesting) {
    Start(5);
    SemiMission* mission = scene.running();
    engine::InputInjector::TapKey(engine::KeyCode::K);
    world.StepFrames(2);
    EXPECT_EQ(completions, 0) << "testing off";
    EXPECT_TRUE(mission->isActive);

    // The flag takes effect while the mission is running; no restart is needed before the keys
    // respond.
    scene.global->testing = true;
    engine::InputInjector::TapKey(engine::KeyCode::Z);
    world.StepFrames(2);
    // The restart adds five enemies to the five already listed and does not clear the list first,
    // hence 10.
    EXPECT_EQ(mission->temp.size(), 10u) << "Z restarts with a new spawn";
    engine::InputInjector::TapKey(engine::KeyCode::K);
    world.StepFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelMissionTest, TimedMissionCountsDownAndFailsOnceForTime) {
    engine::PlayerPrefs::SetInt(GlobalGameManager::kCurrentLevelPref, 1);
    scene.Build(5);
    SemiMission* timed = scene.levels[1];
    // The time limit has to be set between building the scene and starting the mission, which is
    // why this test does these steps itself and does not use Start.
    timed->hasTimeLimit = true;
    timed->startTime = 2.5f;
    GameObject* clock = GameObject::Create("Timer");
    auto* countdown = clock->AddComponent<TimeScript>();
    countdown->timerText = GameObject::Create("TimerText")->AddComponent<engine::ui::Text>();
    // The clock starts hidden, so the check after the start shows that a timed mission switches it
    // on.
    clock->SetActive(false);
    world.StepFrames(1);
    scene.chain->StartMission([this] { ++completions; });
    EXPECT_TRUE(clock->activeSelf());
    world.AdvanceSeconds(1.0f);
    // 2.5 - 1.0 leaves 1.5 seconds, and the text drops the fraction and does not pad the seconds.
    EXPECT_EQ(countdown->timerText->text, "0:1");
    EXPECT_FALSE(scene.local->isLevelFailed);
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(countdown->timeUp);
    EXPECT_TRUE(scene.local->isLevelFailed);
    EXPECT_EQ(scene.local->levelFail, LevelFailWajah::timeUp);
    // Three seconds have passed against a limit of 2.5, yet the text stops at zero and does not go
    // negative.
    EXPECT_EQ(countdown->timerText->text, "0:0");
}

TEST(LevelMissionValuesTest, CountdownTextsAndMissionNumbers) {
    // Minutes and seconds are whole numbers without padding: 65 is one minute and five seconds, so
    // "1:5". Fractions are cut and not rounded, or 59.9 would not give "0:59".
    const std::pair<float, const char*> texts[] = {{65.0f, "1:5"}, {600.0f, "10:0"}, {0.0f, "0:0"}, {59.9f, "0:59"}};
    for (const auto& t : texts) EXPECT_EQ(TimeScript::Format(t.first), t.second) << t.first;
    // The draws sit on both sides of each switch: 50 and 51, 80 and 81, 90 and 91. The answer is 1
    // from 51 to 80 and again from 91, and 0 elsewhere.
    const std::pair<int, int> draws[] = {{50, 0}, {51, 1}, {80, 1}, {81, 0}, {90, 0}, {91, 1}, {99, 1}, {0, 0}};
    for (const auto& d : draws) EXPECT_EQ(MegaMissionManager::MissionNoFor(d.first), d.second) << d.first;
}

TEST(LevelMissionValuesTest, UniqueDrawNeverRepeatsAndASingleValueAnswersItself) {
    engine::testing::World world;
    auto* slot = GameObject::Create("Slot")->AddComponent<MissionManager>();
    // The upper bound is excluded, so 4 to 5 holds the single value 4. Redrawing until the value
    // differs would never end here, so the same value has to be returned.
    EXPECT_EQ(slot->UniqueRandomInt(4, 5), 4);
    EXPECT_EQ(slot->UniqueRandomInt(4, 5), 4) << "one value: no endless redraw";
    int previous = slot->UniqueRandomInt(0, 3);
    // Only two equal draws in a row are ruled out; with three values over fifty draws each value
    // may come back later. Plain uniform draws would get through fifty rounds without a repeat
    // about once in 600 million runs.
    for (int i = 0; i < 50; ++i) {
        const int next = slot->UniqueRandomInt(0, 3);
        EXPECT_NE(next, previous);
        EXPECT_GE(next, 0);
        EXPECT_LT(next, 3);
        previous = next;
    }
}

TEST(LevelMissionArrowTest, VicinityArrowShowsWithinTwoSecondsOfComingUnder150) {
    engine::testing::World world;
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().SetPosition({0.0f, 0.0f, 400.0f});
    players->robot = hero;
    GameObject* arrows = GameObject::Create("Arrows");
    GameObject* child = GameObject::Create("Arrow", &arrows->transform());
    // The check sits on the parent and switches the child, so it keeps running while the arrow is
    // hidden and can show it again.
    arrows->AddComponent<ArrowsVicinityCheck>();
    world.StepFrames(2);
    EXPECT_FALSE(child->activeSelf());
    hero->transform().SetPosition({0.0f, 0.0f, 140.0f});
    // The distance is looked at only every two seconds, so the wait is a little longer than that
    // to include one look. The hero's 140 and 160 lie on both sides of the limit of 150.
    world.AdvanceSeconds(2.05f);
    EXPECT_TRUE(child->activeSelf());
    hero->transform().SetPosition({0.0f, 0.0f, 160.0f});
    world.AdvanceSeconds(2.05f);
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(LevelMissionTest, EnemyArrowLooksAtTheFirstStandingEnemyOfTheFirstFour) {
    Start(5);
    SemiMission* mission = scene.running();
    auto* arrow = GameObject::Create("EnemyArrow")->AddComponent<ArrowScript>();
    // With the first enemy switched off but still in the list, the arrow has to pass over it and
    // turn to the second.
    mission->temp[0]->SetActive(false);
    world.StepFrames(1);
    const engine::Vector3 expected = (mission->temp[1]->transform().position() - arrow->transform().position()).normalized();
    // Both vectors have length 1, so the length of their difference is close to the angle between
    // them in radians; the tolerance covers float rounding.
    EXPECT_NEAR((arrow->transform().forward() - expected).magnitude(), 0.0f, 1e-3f);
}

TEST(DrugDealTest, UnequalListsPairOnlyTheEntriesBothHave) {
    engine::testing::World world;
    auto* props = GameObject::Create("DrugDeal")->AddComponent<DrugDealManager>();
    // Three props against two places: only indices 0 and 1 have a partner, so the third prop is
    // left out and the shortfall is logged.
    for (int i = 0; i < 3; ++i) props->gm.push_back({"Crate " + std::to_string(i), [](GameObject&) {}});
    for (int i = 0; i < 2; ++i) {
        GameObject* place = GameObject::Create("Place");
        place->transform().SetPosition({5.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
        props->lm.emplace_back(&place->transform());
    }
    props->Init();
    ASSERT_EQ(props->list.size(), 2u);
    // The places stand at x = 5 and x = 10, so finding the second prop at 10 shows that props and
    // places are paired by index.
    EXPECT_EQ(props->list[1]->transform().position().x, 10.0f);
    EXPECT_EQ(Logged("only 2 are placed"), 1);
    // This reference is kept outside the list, because an empty list alone would not show whether
    // the object itself was destroyed. It reads as false once the object is gone, which is checked
    // a frame after the reset.
    engine::Ref<GameObject> first = props->list[0];
    props->Reset();
    world.StepFrames(1);
    EXPECT_TRUE(props->list.empty());
    EXPECT_FALSE(first);
}

}  // namespace
