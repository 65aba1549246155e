// The wanted level: the level road as report sequences on a fixed clock, the spawner's filters, the cool-down,
// the star road's cap with the most-wanted quest, and the wiring that connects it only while enabled.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/AICarScript.h"
#include "city/HumanoidAi.h"
#include "city/CopVehicle.h"
#include "city/WantedLevelManager.h"
#include "city/ZELMAR.h"
#include "city/ZelmarWayPoint.h"
#include "content/ContentRegistry.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/WantedLevelWiring.h"
#include "content/kit/UiKit.h"
#include "core/GamePlayManager.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/PlayerManager.h"
#include "platform/shooterkit/ShooterKit.h"
#include "quests/QuestsManager.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/core/SoundTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using namespace engine;

// Plays timed sequences of reports against the wanted level and checks the level, the cars
// counted, the stars and the sounds that result. Play advances the fixture's clock to each report,
// Raise turns it into a static game event, and the enabled wiring passes that event to the
// manager, whose delayed steps run as time goes on. Some tests call the manager directly or set
// its fields to reach a state quickly. The spawner tests build on the same fixture, adding a
// player, a camera and spawn points.
enum class Report { Civilian, TrafficCar, Police, CoolDown };

class WantedLevelTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SoundManager* sound = nullptr;
    WantedLevelManager* manager = nullptr;
    content::city::WantedLevelWiring* wiring = nullptr;
    // The test's own clock in seconds. AdvanceTo moves it on, and a test may set it back to 0 to
    // give a new case its own start.
    float now = 0.0f;

    void SetUp() override {
        sound = soundtest::MakeSoundManager();
        sound->officerDownSource->clip = soundtest::Clip("officer_down", 1.0f);
        GameObject* go = GameObject::Create("WantedLevelManager");
        manager = go->AddComponent<WantedLevelManager>();
        // One value for all three waits keeps the expected times simple: a civilian reported at 0
        // changes the level at 2 s and lights the star at 4 s.
        manager->waitBeforeInreasingLevel = manager->waitBeforeCoolDown = manager->waitBeforespawningAI = 2.0f;
        Transform& canvas = content::kit::MakeCanvas("Hud");
        for (int i = 0; i < 5; ++i) {
            auto& star = content::kit::MakeRect("Star" + std::to_string(i), canvas, {0, 0}, {10, 10});
            manager->m_wantedLevelUI.stars.emplace_back(star.gameObject().AddComponent<ui::Image>());
        }
        wiring = go->AddComponent<content::city::WantedLevelWiring>();
        // Set before the first frame is stepped, so the wiring knows its manager when it starts.
        wiring->manager = manager;
        world.StepFrames(1);
    }

    void Raise(Report r) {
        switch (r) {
            case Report::Civilian: LocalGameManager::playerCausedVoilenceEvent.Raise(VictimType::CIVILIAN); break;
            case Report::TrafficCar: LocalGameManager::playerCausedVoilenceEvent.Raise(VictimType::TRAFFICCAR); break;
            case Report::Police: LocalGameManager::playerCausedVoilenceEvent.Raise(VictimType::COP); break;
            case Report::CoolDown: AICarScript::playerOutOfRangeEvent.Raise(); break;
        }
    }
    // Does nothing for a time already reached, so the clock never runs backwards and two reports
    // at the same time are raised with no frame between them.
    void AdvanceTo(float t) {
        if (t > now) world.AdvanceSeconds(t - now);
        now = std::max(now, t);
    }
    // Reports must be in rising time order. The end time is counted on the same clock, not from
    // the last report.
    void Play(const std::vector<std::pair<float, Report>>& reports, float until) {
        for (const auto& [at, report] : reports) {
            AdvanceTo(at);
            Raise(report);
        }
        AdvanceTo(until);
    }
};

// Each case sets the manager's state by hand, plays its reports and looks at the result at one
// chosen moment. Several moments lie just beside a step: 1.9 s is before the 2 s wait ends, while
// 2.1 s is after the level rises but before the star lights at 4 s.
TEST_F(WantedLevelTest, TheLevelRoadFollowsItsReportsOnAFixedClock) {
    struct Case {
        const char* name;
        // The state before the first report: the wanted level, and how many police cars are
        // counted as spawned.
        int level, cops;
        // Length of the officer-down clip in seconds. A police report takes effect only after the
        // clip, so this decides which reports overlap. With 3 s, the cool-down at 2 s comes first
        // and the count must still end at 0, not below.
        float clip;
        std::vector<std::pair<float, Report>> reports;
        float until;
        int wantLevel, wantCops, wantStars;
        bool wantCanSpawn;
        int officerDownPlays;
    };
    const Case cases[] = {
        {"a civilian at 0, before its wait", 0, 0, 1.0f, {{0.0f, Report::Civilian}}, 1.9f, 0, 0, 0, true, 0},
        {"a civilian at 0 lights level 1, the star 2 s later", 0, 0, 1.0f, {{0.0f, Report::Civilian}}, 4.1f, 1, 0, 1, true, 0},
        {"a traffic car at 0 counts as a civilian", 0, 0, 1.0f, {{0.0f, Report::TrafficCar}}, 2.1f, 1, 0, 0, true, 0},
        {"a second civilian at 1 leaves level 1", 0, 0, 1.0f, {{0.0f, Report::Civilian}, {1.0f, Report::Civilian}}, 5.1f, 1, 0, 1, true, 0},
        {"a police report with no car counted only repaints", 0, 0, 1.0f, {{0.0f, Report::Police}}, 4.1f, 0, 0, 0, true, 0},
        {"the first of two at level 2 blocks the next wave", 2, 2, 1.0f, {{0.0f, Report::Police}}, 3.5f, 2, 1, 1, false, 1},
        {"the second after its clip raises the level to 3", 2, 2, 1.0f, {{0.0f, Report::Police}, {0.5f, Report::Police}}, 6.0f, 3, 0, 3, true, 2},
        {"at level 5 a wiped-out wave stays at 5", 5, 1, 1.0f, {{0.0f, Report::Police}}, 5.5f, 5, 0, 5, true, 1},
        {"two police reports racing one clip count one car", 1, 1, 1.0f, {{0.0f, Report::Police}, {0.2f, Report::Police}}, 6.0f, 2, 0, 2, true, 2},
        {"a cool-down racing the clip leaves the count at 0", 1, 1, 3.0f, {{0.0f, Report::Police}, {0.0f, Report::CoolDown}}, 8.0f, 0, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sound record is shared between cases, so it is cleared to count only the plays of
        // this one.
        soundtest::Record().Clear();
        // Sequences left from an earlier case would otherwise go on changing the fields that are
        // set next.
        manager->StopAllCoroutines();
        manager->currentWantedLevel = c.level;
        manager->spawnedCops = c.cops;
        manager->canSpawnNextWave = true;
        manager->cooledDown = false;
        manager->m_wantedLevelUI.totalStarsActive = 0;
        sound->officerDownSource->clip = soundtest::Clip("officer_down", c.clip);
        // Report times are counted from the start of the case.
        now = 0.0f;
        Play(c.reports, c.until);
        EXPECT_EQ(manager->currentWantedLevel, c.wantLevel);
        EXPECT_EQ(manager->spawnedCops, c.wantCops);
        EXPECT_EQ(manager->m_wantedLevelUI.totalStarsActive, c.wantStars);
        EXPECT_EQ(manager->canSpawnNextWave, c.wantCanSpawn);
        EXPECT_EQ(soundtest::PlayedOn(*sound->officerDownSource).size(), static_cast<std::size_t>(c.officerDownPlays));
        AdvanceTo(c.until + 8.0f);  // let every sequence of the case end
    }
}

// The first cool-down resets the level after its 2 s wait and leaves cooledDown set, which blocks
// further ones until a report starts a new level.
TEST_F(WantedLevelTest, CoolDownTwiceResetsOnceUntilANewLevelStarts) {
    manager->currentWantedLevel = 2;
    Play({{0.0f, Report::CoolDown}}, 2.1f);
    EXPECT_EQ(manager->currentWantedLevel, 0);
    EXPECT_TRUE(manager->cooledDown);
    // Writing the field directly does not clear cooledDown, so the next cool-down must leave the 3
    // alone.
    manager->currentWantedLevel = 3;  // not a new level of the road
    Play({{2.2f, Report::CoolDown}}, 5.0f);
    EXPECT_EQ(manager->currentWantedLevel, 3) << "the second call did nothing";
    manager->currentWantedLevel = 0;
    // The civilian at 5.0 brings level 1 at 7.0, and the cool-down at 7.5 resets it at 9.5, just
    // before the check at 9.6.
    Play({{5.0f, Report::Civilian}, {7.5f, Report::CoolDown}}, 9.6f);
    EXPECT_EQ(manager->currentWantedLevel, 0) << "a civilian started a level, so the cool-down runs again";
}

// Six kills on five stars stop at a count of 4: the star at index 3 is lit and the one at index 4
// stays off.
TEST_F(WantedLevelTest, TheStarRoadStopsOneShortAndEitherRoadCompletesTheMostWantedQuest) {
    for (int i = 0; i < 6; ++i) manager->OnPoliceKilled();
    EXPECT_EQ(manager->m_wantedLevelUI.totalStarsActive, 4);
    EXPECT_EQ(manager->m_wantedLevelUI.stars[3]->color, manager->m_wantedLevelUI.starOnColor);
    EXPECT_NE(manager->m_wantedLevelUI.stars[4]->color, manager->m_wantedLevelUI.starOnColor);
    // Changes how the stars look but not how many are counted, so code that needs a count of zero
    // must set it itself.
    manager->m_wantedLevelUI.SetAllStarsOff();
    EXPECT_EQ(manager->m_wantedLevelUI.totalStarsActive, 4) << "the count stays when the stars go off";

    auto* quests = GameObject::Create("Quests")->AddComponent<QuestsManager>();
    world.StepFrames(1);
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "star road" : "level road");
        // Switched on again for each road, because completing the quest switches it off.
        quests->IsMostWantedQuestOn = true;
        quests->MostWantedLevel = 2;
        // The quest asks for 2. On the star road two kills bring the count from 0 to 2; on the
        // level road the call with level 2 completes it, while the call with level 1 does not.
        manager->m_wantedLevelUI.totalStarsActive = road == 0 ? 0 : 1;
        if (road == 0) manager->OnPoliceKilled();
        else manager->IncreaseWantedLevel(1);
        EXPECT_TRUE(quests->IsMostWantedQuestOn) << "one star is below the quest's level";
        if (road == 0) manager->OnPoliceKilled();
        else manager->IncreaseWantedLevel(2);
        EXPECT_FALSE(quests->IsMostWantedQuestOn);
        EXPECT_EQ(PlayerPrefs::GetInt("CopQuestCompleted"), 1);
        // Cleared so that the value 1 seen on the second road was written by that road.
        PlayerPrefs::SetInt("CopQuestCompleted", 0);
    }
}

// Goes through a real officer's death rather than a direct call, and reads the results without
// another frame, so both effects must happen within TakeDamage itself.
TEST_F(WantedLevelTest, KillingAPolicemanLightsAStarAndWidensThePatrolsView) {
    GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
    GamePlayManager* pause = gameplaytest::PauseManager();
    auto* patrol = GameObject::Create("Patrol")->AddComponent<shooter_kit::PatrolAI>();
    world.StepFrames(1);
    pause->Start();
    // Used only in the failure message, to show the radius before the kill.
    const float before = patrol->fieldOfViewRadius;
    GameObject& officer = content::Place(content::city::kPoliceOfficerPrefab);
    world.StepFrames(1);
    officer.GetComponent<HumanoidAi>()->TakeDamage(1000);
    EXPECT_EQ(manager->m_wantedLevelUI.totalStarsActive, 1);
    EXPECT_EQ(patrol->fieldOfViewRadius, 40.0f) << "was " << before;
}

// Sends the same report twice, with only the wiring's state changed. The first wait of 5 s is well
// beyond the 2 s delay, so a level still at 0 means the report never arrived.
TEST_F(WantedLevelTest, TheWiringReachesTheManagerOnlyWhileEnabled) {
    wiring->SetEnabled(false);
    Play({{0.0f, Report::Civilian}}, 5.0f);
    EXPECT_EQ(manager->currentWantedLevel, 0);
    wiring->SetEnabled(true);
    // Sent at 5 s, it raises the level at 7 s, just before the check.
    Play({{5.0f, Report::Civilian}}, 7.1f);
    EXPECT_EQ(manager->currentWantedLevel, 1);
}

// The spawner round a player whose camera looks along +z from behind him.
class WantedSpawnerTest : public WantedLevelTest {
protected:
    static constexpr int kLayer = 10;
    GameObject* player = nullptr;
    // The order matters to the tests: index 0 is on screen, 1 is too near, and 2 and 3 are fit for
    // spawning.
    std::vector<ZelmarWayPoint*> points;
    // Counts how often a template was built, so a test can tell that no car was even begun.
    int built = 0;

    void SetUp() override {
        // Runs first, because the lines below fill in the manager that it creates.
        WantedLevelTest::SetUp();
        player = GameObject::Create("Player");
        GameObject* cam = GameObject::Create("Camera");
        // Stands 3 units behind the player with its default view along +z, so the point at z = 12
        // is on screen and those at z = -5 and z = -12 lie behind the camera.
        cam->transform().SetPosition({0.0f, 1.5f, -3.0f});
        auto* players = GameObject::Create("Players")->AddComponent<PlayerManager>();
        auto* camera = cam->AddComponent<Camera>();
        // A mask, not a layer number: 1 << 10 is 1024 and selects layer 10 alone. The spawn points
        // have to be on that layer to be found.
        manager->sphereCastLayer = 1 << kLayer;
        for (int i = 0; i < 5; ++i)
            manager->vehiclesToSpawnBasedOnlevel.push_back({"TestCopCar", [this](GameObject& root) {
                                                                // Adds the parts the tests read back: the vehicle
                                                                // itself, its stopping distance and its chase
                                                                // target.
                                                                ++built;
                                                                root.AddComponent<CopVehicle>();
                                                                root.AddComponent<AICarScript>();
                                                                root.AddComponent<ZELMAR>();
                                                            }});
        // On screen ahead, too near behind, and two fit points behind.
        for (const Vector3 at : {Vector3(0, 0, 12), Vector3(0, 0, -5), Vector3(0, 0, -12), Vector3(-3, 0, -12)}) {
            GameObject* go = GameObject::Create("SpawnPoint");
            go->SetLayer(kLayer);
            go->transform().SetPosition(at);
            auto* trigger = go->AddComponent<SphereCollider>();
            trigger->SetIsTrigger(true);
            trigger->SetRadius(0.5f);
            points.push_back(go->AddComponent<ZelmarWayPoint>());
        }
        world.StepFrames(2);
        // Set once the manager has started (its start picks its own player).
        players->currentPlayer = &player->transform();
        // Needed for any spawn: without a chase target the spawner builds nothing.
        players->activeCopCarTarget = &player->transform();
        players->activeCamera = camera;
    }
    // Searches the scene on each call, so the result is always current. Its order is not relied on
    // once there are two cars.
    std::vector<CopVehicle*> Cars() { return FindObjectsOfType<CopVehicle>(); }
};

TEST_F(WantedSpawnerTest, AWaveComesFromFitPointsOnlyAndEachPointRestsFiveSeconds) {
    // Raising the level is enough to start a wave; no report is needed. Level 1 calls for a single
    // car.
    manager->currentWantedLevel = 1;
    world.AdvanceSeconds(0.2f);
    ASSERT_EQ(Cars().size(), 1u);
    EXPECT_EQ(manager->spawnedCops, 1);
    CopVehicle* first = Cars()[0];
    EXPECT_NEAR(first->transform().position().z, -12.0f, 0.01f);
    EXPECT_GE(first->transform().position().y, 2.9f) << "3 units above the point, with nothing below";
    EXPECT_FLOAT_EQ(first->GetComponent<AICarScript>()->stoppingDistance, 8.0f);
    // The chase target is the player's object, taken from the transform given to PlayerManager.
    EXPECT_EQ(first->GetComponent<ZELMAR>()->policeAddons.Target.get(), player);
    EXPECT_FALSE(points[0]->occupied || points[1]->occupied) << "on screen and too near: never used";
    // The inequality means exactly one of the two fit points is taken, without fixing which.
    EXPECT_TRUE(points[2]->occupied != points[3]->occupied);

    // The car already out counts towards the wave of two, so just one more comes. The first point
    // is still resting, which leaves the other fit point for it.
    manager->currentWantedLevel = 2;
    world.AdvanceSeconds(0.2f);
    ASSERT_EQ(Cars().size(), 2u) << "the wave of level 2 is two cars";
    EXPECT_TRUE(points[2]->occupied && points[3]->occupied);
    float second = 0.0f;
    // Finds the newcomer by excluding the first car. It stops at 12 instead of 8, so the two cars
    // do not halt at the same distance.
    for (CopVehicle* car : Cars())
        if (car != first) second = car->GetComponent<AICarScript>()->stoppingDistance;
    EXPECT_FLOAT_EQ(second, 12.0f);
    // Together with the 0.2 s above, more than 5 s have passed since either point was used, so
    // both must be free again.
    world.AdvanceSeconds(5.0f);
    EXPECT_FALSE(points[2]->occupied || points[3]->occupied);
    EXPECT_EQ(Cars().size(), 2u) << "a full wave gets no more cars";
}

// Covers two separate reasons for spawning nothing, each with the other conditions met.
TEST_F(WantedSpawnerTest, ALevelWithoutATemplateOrNoChaseTargetSpawnsNothing) {
    // Leaves a template for level 1 only, so level 2 finds none and must not fall back on the
    // remaining one.
    manager->vehiclesToSpawnBasedOnlevel.resize(1);
    manager->currentWantedLevel = 2;
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(built, 0);
    // Level 1 still has its template, so here only the missing chase target can hold the car back.
    // The 0.5 s wait exceeds the 0.2 s in which a car appears in the wave test.
    manager->currentWantedLevel = 1;
    PlayerManager::instance->activeCopCarTarget = nullptr;
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(built, 0);
}

}  // namespace
