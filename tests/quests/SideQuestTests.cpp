// The side quests: the speed zone's timer, the checkpoint routes, the start markers, the helicopter exit,
// the analytics names, the death panel and its retry.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/shooterkit/HelicopterController.h"
#include "quests/DeathArea.h"
#include "quests/MostWantedQuestTrigger.h"
#include "quests/OW_Water.h"
#include "services/ByteBrewHelper.h"
#include "services/Zorvanta.h"
#include "tests/quests/SideQuestKit.h"

namespace {

using engine::GameObject;
using side_test::SideQuestScene;

// Each test gets a freshly built scene. The quest flags are static and outlive a test, so SetUp
// clears them before building.
class SideQuestTest : public ::testing::Test {
protected:
    engine::testing::World world;
    SideQuestScene scene;

    void SetUp() override {
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::InitState(7);
        QuestsManager::IsQuestActive = false;
        QuestsManager::IsQuestCompleted = false;
        QuestObject::checkpointQuestActivated = false;
        scene.Build();
        world.StepFrames(1);
    }
    // Build sets this static flag to true, so it is put back here for whatever test runs next.
    void TearDown() override { DriveVehicles::inVehicle = false; }

    // Holds the car at `mph` through physics steps for `seconds`.
    void Drive(float mph, float seconds) {
        // Counts 60 frames to the second and rounds to the nearest: 0.1 s gives 6 frames, and 1/60
        // s gives 1.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Set again before each step, so nothing that changed the speed during the last frame
            // carries over. The division turns miles per hour into the engine's units per second.
            scene.carBody->SetVelocity({0.0f, 0.0f, mph / CarController::kMilesPerHour});
            world.StepFrames(1);
        }
    }
};

TEST_F(SideQuestTest, SpeedTimerIsAWholeThreeToNineSeconds) {
    std::set<int> seen;
    for (int seed = 0; seed < 60; ++seed) {
        // A new seed each round gives a new draw; 60 rounds are meant to reach both ends of the
        // range.
        engine::Random::InitState(seed);
        scene.manager->EnableQuest(0, true);
        const int total = scene.speed->TotalTime;
        seen.insert(total);
        EXPECT_EQ(scene.speed->TimeLeft, static_cast<float>(total));
        EXPECT_EQ(scene.manager->InstructionsText->text, "DO SpeedQ FOR " + std::to_string(total) + " SECONDS");
        EXPECT_TRUE(scene.Shown(scene.manager->TimeBar));
        EXPECT_FLOAT_EQ(scene.manager->TimeFill->fillAmount(), 1.0f);
        // Switches the quest off without an analytics event, so that the next round enables it
        // afresh.
        scene.manager->Quests_[0]->SetActive(false, AnalyticEventType::None);
    }
    // The set is sorted, so its first and last entries are the shortest and longest times drawn.
    // Both 3 and 9 must turn up, which makes the range inclusive at each end.
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 9);
}

TEST_F(SideQuestTest, DroppingBelowTheTargetRestartsTheTimerAndHoldingItCompletes) {
    scene.manager->EnableQuest(0, true);
    const float total = static_cast<float>(scene.speed->TotalTime);
    Drive(80.0f, 1.0f);
    // The tolerance of 0.05 s allows for three frames at 60 to the second.
    EXPECT_NEAR(scene.speed->TimeLeft, total - 1.0f, 0.05f);
    // The bar shows the share of time left: with a total of 5, one second of driving leaves 0.8.
    EXPECT_NEAR(scene.manager->TimeFill->fillAmount(), 1.0f - 1.0f / total, 0.01f);
    EXPECT_TRUE(QuestsManager::IsQuestActive);

    Drive(30.0f, 0.1f);
    EXPECT_EQ(scene.speed->TimeLeft, total) << "slower than the target: the full time again";
    EXPECT_FLOAT_EQ(scene.manager->TimeFill->fillAmount(), 1.0f);

    // Stops 0.2 s, or 12 frames, short of the full time counted from the restart.
    Drive(80.0f, total - 0.2f);
    EXPECT_FALSE(scene.Shown(scene.manager->QuestCompletePanel)) << "not before the full time";
    // Goes on one frame at a time, for at most half a second, so rounding in the timer does not
    // matter. It must end as soon as the panel opens: another Drive would set the speed again and
    // spoil the check below that the car was stopped.
    for (int i = 0; i < 30 && !scene.Shown(scene.manager->QuestCompletePanel); ++i) Drive(80.0f, 1.0f / 60.0f);
    EXPECT_TRUE(scene.Shown(scene.manager->QuestCompletePanel));
    EXPECT_FALSE(QuestsManager::IsQuestActive);
    EXPECT_FALSE(scene.Shown(scene.manager->TimeBar));
    EXPECT_FALSE(scene.manager->Quests_[0]->gameObject().activeSelf()) << "the zone goes";
    EXPECT_TRUE(scene.MarkersShown());
    EXPECT_LT(scene.carBody->velocity().magnitude(), 0.01f) << "the car is stopped";
}

TEST_F(SideQuestTest, RouteCountsEachPointAndTheLastCompletesWithoutAFinalCount) {
    scene.manager->EnableQuest(2, true);
    EXPECT_EQ(scene.manager->InstructionsText->text, "COLLECT ALL 3 CHECKPOINTS");
    // The opening text has no colon, while the later counts do; both are compared exactly.
    EXPECT_EQ(scene.manager->StatsText->text, "COLLECTED 0/3");
    EXPECT_TRUE(scene.points[0]->gameObject().activeSelf());
    EXPECT_FALSE(scene.points[1]->gameObject().activeSelf());
    ASSERT_TRUE(Arrow::Instance);
    EXPECT_TRUE(Arrow::Instance->gameObject().activeSelf());

    // The trigger is called by hand with the car's collider, so the car does not have to be moved
    // to the point.
    scene.points[0]->OnTriggerEnter(*scene.carCollider);
    EXPECT_EQ(scene.manager->StatsText->text, "COLLECTED : 1/3");
    EXPECT_FALSE(scene.points[0]->gameObject().activeSelf());
    EXPECT_TRUE(scene.points[1]->gameObject().activeSelf());
    // The arrow moves on to the next point as soon as one is reached.
    EXPECT_EQ(Arrow::Instance->Target_.get(), &scene.points[1]->transform());
    scene.points[1]->OnTriggerEnter(*scene.carCollider);
    EXPECT_EQ(scene.manager->StatsText->text, "COLLECTED : 2/3");

    scene.points[2]->OnTriggerEnter(*scene.carCollider);
    EXPECT_EQ(scene.manager->StatsText->text, "COLLECTED : 2/3") << "no update for the last point";
    EXPECT_TRUE(scene.Shown(scene.manager->QuestCompletePanel));
    EXPECT_FALSE(scene.Shown(scene.manager->StatsObject));
    EXPECT_FALSE(Arrow::Instance->gameObject().activeSelf());
    EXPECT_TRUE(scene.MarkersShown());
    // The index of the last quest stays readable after it has completed.
    EXPECT_EQ(QuestsManager::CurrentQuest, 2);
}

TEST_F(SideQuestTest, StartMarkerTakesOnlyAPlayerDrivingACar) {
    // Tagged as the player but without a CarController, so the tag alone must not start a quest.
    GameObject* walker = GameObject::Create("Hero");
    walker->SetTag("Player");
    auto* feet = walker->AddComponent<engine::BoxCollider>();
    scene.starts[2]->OnTriggerEnter(*feet);
    EXPECT_FALSE(QuestsManager::IsQuestActive) << "on foot";

    DriveVehicles::inVehicle = false;
    scene.starts[2]->OnTriggerEnter(*scene.carCollider);
    EXPECT_FALSE(QuestsManager::IsQuestActive) << "a car without the player in it";
    EXPECT_TRUE(scene.MarkersShown());

    DriveVehicles::inVehicle = true;
    // Given some speed first, so that the check for a standstill at the end proves the marker
    // stopped the car.
    scene.carBody->SetVelocity({0.0f, 0.0f, 20.0f});
    scene.starts[2]->OnTriggerEnter(*scene.carCollider);
    EXPECT_TRUE(QuestsManager::IsQuestActive);
    EXPECT_EQ(QuestsManager::CurrentQuest, 2);
    EXPECT_EQ(QuestsManager::CurrentLog, "CheckpointQ");
    EXPECT_FALSE(scene.AnyMarkerShown());
    EXPECT_LT(scene.carBody->velocity().magnitude(), 0.01f);
}

// The most-wanted start waits for the intro like the start markers, and is gone once its quest was completed.
TEST_F(SideQuestTest, TheMostWantedStartWaitsForTheIntroAndStartsOnce) {
    struct Case {
        int introDone, copDone;
        bool offered;
    };
    // Offered only with the intro done and the cop quest not yet completed; the other two rows
    // each break one of these conditions.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    GameObject* walker = GameObject::Create("Hero");
    walker->SetTag("Player");
    auto* feet = walker->AddComponent<engine::BoxCollider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intro " << c.introDone << ", cop quest " << c.copDone);
        engine::PlayerPrefs::SetInt(QuestsManager::kIntroCompletedPref, c.introDone);
        engine::PlayerPrefs::SetInt(QuestsManager::kCopQuestCompletedPref, c.copDone);
        GameObject* start = GameObject::Create("MostWantedTrigger");
        // Switched off while the trigger and its listener are added, because it decides on waking
        // whether to stay. The preferences must therefore be written before it is switched on.
        start->SetActive(false);
        int starts = 0;
        start->AddComponent<MostWantedQuestTrigger>()->TriggerEvent.AddListener([&starts] { ++starts; });
        start->SetActive(true);
        EXPECT_EQ(start->activeSelf(), c.offered);
        if (!c.offered) continue;
        // A player on foot is enough here, unlike at the side-quest markers, which want a car.
        start->GetComponent<MostWantedQuestTrigger>()->OnTriggerEnter(*feet);
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(start->activeSelf()) << "one start only";
        EXPECT_FALSE(scene.AnyMarkerShown());
    }
}

TEST_F(SideQuestTest, LeavingTheHelicopterFailsItsQuestOnlyWhileItRunsUnfinished) {
    struct Case {
        bool finishRoute;
        bool fails;
    };
    // Each case builds its own helicopter. The first leaves with the route still running and must
    // fail; the second has finished it and must not.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.finishRoute ? "route finished" : "route running");
        GameObject* heli = GameObject::Create("Helicopter");
        auto* controller = heli->AddComponent<shooter_kit::HelicopterController>();
        // Disabled beforehand, so that finding it enabled later shows that entering did it.
        controller->SetEnabled(false);
        GameObject* body = GameObject::Create("Hull", &heli->transform());
        body->SetTag(ConstantValues::PlayerHelicopterTag);
        auto* hull = body->AddComponent<engine::BoxCollider>();
        scene.manager->HelicopterController_ = controller;
        // The first case leaves this panel open, so it is closed before the next one is judged.
        scene.manager->QuestFailedPanel->SetActive(false);

        scene.manager->BtnEnterHelicopter();
        EXPECT_TRUE(controller->enabled());
        EXPECT_EQ(heli->tag(), "Player");
        EXPECT_TRUE(QuestsManager::IsQuestActive) << "the helicopter quest starts once the intro is done";
        if (c.finishRoute)
            for (int i = 0; i < 2; ++i) scene.heliRoute->Reached(true);
        (void)hull;
        scene.manager->BtnExitHelicopter();
        EXPECT_EQ(scene.Shown(scene.manager->QuestFailedPanel), c.fails);
        EXPECT_FALSE(controller->enabled());
        EXPECT_EQ(heli->tag(), "Untagged");
        EXPECT_EQ(QuestsManager::IsQuestCompleted, c.finishRoute);
    }
}

TEST_F(SideQuestTest, EachOutcomeReportsTheQuestsAnalyticsName) {
    scene.manager->EnableQuest(0, true);
    scene.speed->FailQuest();
    scene.manager->EnableQuest(2, true);
    // Three calls finish the three-point route directly, without going through its CheckPoint
    // triggers.
    for (int i = 0; i < 3; ++i) scene.route->Reached(false);
    const auto events = side_test::FirebaseEvents();
    const std::vector<std::string> expected = {"Q_SpeedQ_Started", "Q_SpeedQ_Failed", "Q_CheckpointQ_Started",
                                               "Q_CheckpointQ_Completed"};
    // The whole list is compared, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(events, expected);
    // Opened by the first quest's failure, and still open after the second quest has completed.
    EXPECT_TRUE(scene.Shown(scene.manager->QuestFailedPanel));
}

// The second analytics service hears the same outcomes as custom events named by the quest's log, and only
// while the ad layer lets it run.
TEST_F(SideQuestTest, EachOutcomeSendsTheSecondServicesCustomEvent) {
    struct Case {
        const char* name;
        bool enabled;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"switched on", true,
                               {"QuestStart : SpeedQ", "QuestFailed : SpeedQ", "QuestStart : CheckpointQ",
                                "QuestCompleted : CheckpointQ"}},
                          Case{"switched off in the layer", false, {}}}) {
        SCOPED_TRACE(c.name);
        // Both cases write to the same log, so it is deleted to let each read only its own events.
        // A file that does not exist yet is no problem.
        std::remove(platform::AnalyticsLog::path().c_str());
        GameObject* layerObject = GameObject::Create("Zorvanta");
        // The switch is set before the helper is created, so the helper finds it in its final
        // state.
        layerObject->AddComponent<Zorvanta>()->EnableByteBrew = c.enabled;
        GameObject* helperObject = GameObject::Create("ByteBrewHelper");
        helperObject->AddComponent<ByteBrewHelper>();
        scene.manager->EnableQuest(0, true);
        scene.speed->FailQuest();
        scene.manager->EnableQuest(2, true);
        for (int i = 0; i < 3; ++i) scene.route->Reached(false);
        std::vector<std::string> custom;  // the service also hears the layer's own events
        // Searching backwards from position 0 can only match at the start, so this keeps the
        // events that begin with "Quest".
        for (const std::string& e : side_test::ServiceEvents("secondService"))
            if (e.rfind("Quest", 0) == 0) custom.push_back(e);
        EXPECT_EQ(custom, c.expected);
        engine::Destroy(helperObject);
        engine::Destroy(layerObject);
        // Steps a frame so that the destroyed objects are gone before the next case creates its
        // own pair.
        world.StepFrames(1);
    }
}

TEST_F(SideQuestTest, DeathStopsTimeAndSoundUntilTheRetryReloads) {
    int loads = 0;
    // The loader only counts, so the scene's objects still have to be built by hand after the
    // load. Loading it by name makes it the scene that the retry reloads.
    engine::SceneManager::RegisterScene("SideQuestScene", [&] { ++loads; });
    world.LoadScene("SideQuestScene");
    ASSERT_EQ(loads, 1);
    // Points the scene's fields at new objects. The starts and points lists are appended to and
    // keep their earlier entries in front, so this test does not use them.
    scene.Build();
    world.StepFrames(1);

    GameObject* hero = GameObject::Create("Hero");
    hero->SetTag("Player");
    auto* feet = hero->AddComponent<engine::BoxCollider>();
    GameObject::Create("Water")->AddComponent<OW_Water>()->OnTriggerEnter(*feet);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_EQ(scene.manager->DeathText->text, OW_Water::kDrownedText);
    EXPECT_TRUE(scene.Shown(scene.manager->DeathPanel));
    // A second death while the panel is already open replaces the text.
    GameObject::Create("Fall")->AddComponent<DeathArea>()->OnTriggerEnter(*feet);
    EXPECT_EQ(scene.manager->DeathText->text, DeathArea::kDeathText);
    // Two seconds are stepped while the time scale is 0, to show that no reload is pending on its
    // own.
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(loads, 1) << "nothing moves on without the retry";

    scene.manager->BtnRetry();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(scene.Shown(scene.manager->LoadingPanel));
    // The bar starts empty; the reload itself comes in the frames stepped next.
    EXPECT_EQ(scene.manager->LoadingBarFG->fillAmount(), 0.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(loads, 2);
}

TEST(SideQuestValuesTest, LoadFillAndSpeedLabel) {
    // The fill is progress divided by 0.9 and held between 0 and 1: 0.45 gives 0.5, while 1.0
    // would give about 1.11 and is cut to 1.
    const std::pair<float, float> fills[] = {{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {1.0f, 1.0f}, {-0.1f, 0.0f}};
    for (const auto& f : fills) EXPECT_FLOAT_EQ(QuestsManager::LoadingFill(f.first), f.second) << f.first;
    // Exact halves round to the even number: 99.5 and 100.5 both give 100, and 101.5 gives 102.
    // Rounding halves up would turn 100.5 into 101 and fail here.
    const std::pair<float, const char*> speeds[] = {
        {0.0f, "0KM/H"}, {99.4f, "99KM/H"}, {99.5f, "100KM/H"}, {100.5f, "100KM/H"}, {101.5f, "102KM/H"}};
    for (const auto& s : speeds) EXPECT_EQ(QuestsManager::SpeedLabel(s.first), s.second) << s.first;
}

}  // namespace
