/*
 * Drives the city's game manager through its public calls and checks the ad timer, coin awards,
 * failure and healing, the pause, mission completion and what follows a finished level. Each test
 * opens a city in career or open world mode, then moves a simulated clock and reads the manager,
 * the UI panels, the coin balance and the stored preferences. Many checks come in pairs just
 * before and just after a deadline, and several set the time scale to 0 to show which waits stop
 * during a pause. The parameterised flow test covers the choice between next level, open world and
 * zombie mode.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAreas.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "quests/SemiMission.h"
#include "sidegame/TimeManager.h"
#include "tests/core/CityFixture.h"
#include "tests/core/MenuTestKit.h"

namespace {

using city_test::CityTest;
using engine::PlayerPrefs;
using engine::Time;

// The limit itself does not count: 0.2 leaves the timer at 0 while 0.25 runs it. The timer adds
// scaled time, so one real second at 0.25 adds about 0.25.
TEST_F(CityTest, AdTimerCountsOnlyAboveTimeScaleTwoTenths) {
    struct Case {
        float timeScale;
        bool counts;
    };
    const Case cases[] = {{0.0f, false}, {0.1f, false}, {0.2f, false}, {0.25f, true}, {1.0f, true}};
    Open(CurrentMode::OPENWORLD);
    for (const Case& c : cases) {
        // The rows share one open city, so the count left by the row before has to go.
        city.manager->tempTime = 0.0f;
        Time::SetTimeScale(c.timeScale);
        world.AdvanceSeconds(1.0f);
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        if (c.counts) {
            EXPECT_NEAR(city.manager->tempTime, c.timeScale, 0.05f);
        } else {
            EXPECT_EQ(city.manager->tempTime, 0.0f);
        }
    }
}

// Only counted play moves the timer, and raising the break restarts it. The first break comes
// between 199.5 and 200.5 s; the 300 paused seconds that follow add nothing.
TEST_F(CityTest, AdBreakRaisesAfterEachFullWaitOfCountedPlayOnly) {
    Open(CurrentMode::OPENWORLD);
    ASSERT_EQ(city.manager->adWaitInSeconds, 200);
    world.AdvanceSeconds(199.5f);
    EXPECT_FALSE(city.addObject->activeSelf()) << "not before 200 s";
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(city.addObject->activeSelf());
    EXPECT_LT(city.manager->tempTime, 1.0f) << "the count starts again";
    EXPECT_TRUE(city.ui->isUIManagerCanvasEnabled());

    city.addObject->SetActive(false);
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(300.0f);
    EXPECT_FALSE(city.addObject->activeSelf()) << "a pause holds the count";
    Time::SetTimeScale(1.0f);
    // About half a second has been counted since the first break, so this reaches about 198.5 and
    // the next step passes 200.
    world.AdvanceSeconds(198.0f);
    EXPECT_FALSE(city.addObject->activeSelf()) << "not again before another 200 s";
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(city.addObject->activeSelf());
}

TEST_F(CityTest, CareerModeRunsNoAdTimer) {
    Open(CurrentMode::CAREER);
    // Longer than the 200 second wait, so a running timer would have raised the break by now.
    world.AdvanceSeconds(210.0f);
    EXPECT_EQ(city.manager->tempTime, 0.0f);
    EXPECT_FALSE(city.addObject->activeSelf());
}

TEST_F(CityTest, ResumeAfterAdRestoresPlayAndRestartsTheCount) {
    Open(CurrentMode::OPENWORLD);
    // A count part way through the wait shows that resuming drops it instead of carrying it on.
    city.manager->tempTime = 150.0f;
    Time::SetTimeScale(0.0f);
    city.manager->ResumeGameAfterAd();
    EXPECT_EQ(city.manager->tempTime, 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Two awards are pending at the same time, and each must keep its own amount. If they shared one
// value, the 7000 would overwrite the 100 before it was paid and the total would not be 7100.
TEST_F(CityTest, OverlappingAwardsEachCreditTheirOwnAmount) {
    Open(CurrentMode::OPENWORLD);
    const int before = Coins();
    city.manager->AddPoints(100, engine::Vector3(0, 0, 0));
    world.AdvanceSeconds(1.0f);
    city.manager->AddPoints(7000, engine::Vector3(1, 0, 0));
    // Now 4.5 s after the first award but only 3.5 s after the second, so just the 100 has been
    // paid.
    world.AdvanceSeconds(3.5f);
    EXPECT_EQ(Coins() - before, 100) << "the first award has shown its popup, the second not yet";
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(Coins() - before, 7100);

    // Awards without a position are paid sooner. By the pause check the 100 is in, 7100 + 100 =
    // 7200, while the 7000 waits for scaled time to move again and then makes 14200.
    city.manager->AddPoints(100);
    world.AdvanceSeconds(1.0f);
    city.manager->AddPoints(7000);
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(Coins() - before, 7200) << "a pause holds the second credit";
    Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.1f);
    EXPECT_EQ(Coins() - before, 14200);
}

// Fail only records the outcome and its reason. HealPlayer undoes the flag, refills health and
// sets the time scale back to 1, and it has to cope with there being no PlayerManager.
TEST_F(CityTest, FailRecordsAndHealClearsAndRestoresTime) {
    Open(CurrentMode::CAREER);
    city.manager->HealPlayer();  // no active-player manager: nothing to heal, no crash
    engine::GameObject* bike = engine::GameObject::Create("Bike");
    auto* health = bike->AddComponent<PlayerHealth>();
    health->currentHealth = 3.0f;
    auto* players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // The health component sits on the bike, so healing works only if the manager looks it up
    // through the current player.
    players->currentPlayer = &bike->transform();
    city.manager->Fail(LevelFailWajah::healthDown);
    EXPECT_TRUE(city.manager->isLevelFailed);
    EXPECT_EQ(city.manager->levelFail, LevelFailWajah::healthDown);
    EXPECT_FALSE(city.ui->levelFail->activeSelf()) << "Fail shows nothing";
    Time::SetTimeScale(0.0f);
    city.manager->HealPlayer();
    EXPECT_FALSE(city.manager->isLevelFailed);
    EXPECT_EQ(health->currentHealth, LocalGameManager::kHealedHealth) << "the current player's health";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// A mask has one bit set, at the area's index, so area 0 gives 1. An unknown area has a negative
// index and must give 0, because shifting by a negative count is undefined.
TEST_F(CityTest, NavigationMasksFollowTheAreaIndexAndAnUnknownAreaGivesZeroWithALogLine) {
    Open(CurrentMode::OPENWORLD);
    EXPECT_EQ(city.manager->getWalkableMask(), 1) << "\"Walkable\" is area 0";
    const int pedestrian = engine::NavAreas::IndexOf("Pedestrian");
    if (pedestrian >= 0) {
        // The remainder keeps the shift below 32, the width of the int being shifted.
        EXPECT_EQ(city.manager->getPedestrianMask(), 1 << (pedestrian % 32));
    } else {
        EXPECT_EQ(city.manager->getPedestrianMask(), 0);
        EXPECT_TRUE(engine::Debug::CapturedContains("unknown navigation area \"Pedestrian\""));
    }
}

// The level flow after a completed career level.
struct FlowCase {
    // Also becomes the test's name in the generated suite, so it may hold only letters and digits
    // and must be unique.
    const char* name;
    bool zombieOff;
    bool hasTimer;
    bool secretAvailable;
    bool zombiePlayed;
    bool afterCareer;
    int level;  // selected index of 5
    // Whether the manager may move on to the next level; when false the same level is loaded
    // again.
    bool canComplete;
    // expected
    const char* scene;  // scene after the frame, or nullptr when nothing loads
    int selectedMode;   // -1: untouched
    int levelAfter;
    bool questEndedOnTimer;
};

// GoogleTest finds this by argument lookup and prints the case name in failure output instead of
// the struct's raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class LevelFlowTest : public CityTest, public ::testing::WithParamInterface<FlowCase> {};

// Sets up the stored flags, the global selection and an optional timer, continues from the result
// screen and checks where the game goes. The row decides which of three outcomes applies: no load
// at all, a reload of the city, or a different scene.
TEST_P(LevelFlowTest, ContinueAfterACompletedCareerLevel) {
    const FlowCase& c = GetParam();
    // Set before Open so that the timer is part of the city when it is built. Capturing the row by
    // reference is fine because GetParam's object outlives the test body.
    extra = [&c](city_test::CityObjects&) {
        if (!c.hasTimer) return;
        auto* timer = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        timer->isSecretModeAvailable = c.secretAvailable;
        // The timer looks expired with its quest still running, so a handover can be seen by the
        // quest flag going false.
        timer->timeUp = true;
        timer->isQuestInProgress = true;
    };
    Open(CurrentMode::CAREER);
    global->disableZombieMode = c.zombieOff;
    global->selectedLevelIndex = c.level;
    global->m_JsonData.loadSecretModeAfterCareerMode = c.afterCareer;
    PlayerPrefs::SetInt("zombieModePlayed", c.zombiePlayed ? 1 : 0);
    // Starts from 1 so that a row expecting no change reads back 1, and a switch to open world (0)
    // or zombie mode (2) stands out.
    PlayerPrefs::SetInt("SelectedMode", 1);
    city.manager->canCompleteLevel = c.canComplete;
    city.ui->levelComplete->SetActive(true);
    // A reload ends in a scene with the same name, so only the build count tells it apart from
    // staying put.
    const int buildsBefore = builds;

    city.manager->StartMissionDelay();
    world.StepFrames(1);

    // Null is handled first because building a std::string from a null pointer is undefined.
    if (c.scene == nullptr) {
        EXPECT_EQ(builds, buildsBefore) << "no reload";
        EXPECT_EQ(ActiveScene(), city_test::kScene);
        EXPECT_FALSE(city.ui->levelComplete->activeSelf());
    } else if (std::string(c.scene) == city_test::kScene) {
        EXPECT_EQ(builds, buildsBefore + 1) << "the city reloads";
    } else {
        EXPECT_EQ(ActiveScene(), c.scene);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedMode"), c.selectedMode == -1 ? 1 : c.selectedMode);
    if (c.selectedMode == 0) {
        EXPECT_EQ(global->currentGameMode, CurrentMode::OPENWORLD);
    }
    EXPECT_EQ(global->selectedLevelIndex, c.levelAfter);
    // The instance is tested too, since a scene change may have left no timer to ask.
    if (c.hasTimer && TimeManager::instance) {
        EXPECT_EQ(!TimeManager::instance->isQuestInProgress, c.questEndedOnTimer);
    }
}

const char* const kCity = city_test::kScene;

// Levels run from 0 to 4, so index 4 is the last. With zombie mode off, level 1 goes to 2, or
// stays at 1 if it may not advance, while level 4 switches to open world. With it on, an available
// secret mode not yet played goes to the timer, the last level opens the zombie scene if that was
// never played, and other rows behave as if it were off.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFlowTest,
    ::testing::Values(
        FlowCase{"ZombieOffNextLevel", true, false, false, false, false, 1, true, kCity, -1, 2, false},
        FlowCase{"ZombieOffLevelNotToAdvance", true, false, false, false, false, 1, false, kCity, -1, 1, false},
        FlowCase{"ZombieOffLastLevelToOpenWorld", true, false, false, false, false, 4, true, kCity, 0, 4, false},
        FlowCase{"SecretModeDueHandsToTheTimer", false, true, true, false, false, 1, true, nullptr, -1, 1, true},
        FlowCase{"LastLevelNeverPlayedOpensZombieMode", false, true, false, false, false, 4, true, "ZombieMode", 2,
                 4, false},
        FlowCase{"LastLevelWithoutTimerOpensZombieMode", false, false, false, false, false, 4, true, "ZombieMode",
                 2, 4, false},
        FlowCase{"LastLevelAfterZombiePlayedToOpenWorld", false, true, true, true, false, 4, true, kCity, 0, 4,
                 false},
        // Mended: where the flow had no step, continue does what it does without the zombie mode.
        FlowCase{"NotYetDueAdvancesAndReloads", false, true, false, false, false, 1, true, kCity, -1, 2, false},
        FlowCase{"MissingTimerAdvancesAndReloads", false, false, false, false, false, 2, true, kCity, -1, 3, false},
        FlowCase{"HeldForAfterCareerLastLevelToOpenWorld", false, true, true, true, true, 4, true, kCity, 0, 4,
                 false}),
    [](const ::testing::TestParamInfo<FlowCase>& param) { return std::string(param.param.name); });

// CurrentLevel counts from 0, so the third level is 2. The rows share the panels, so the row {0,
// 2} also shows that asking for a rating hides the result panel opened by the row before.
TEST_F(CityTest, ShowPanelAsksForARatingOnlyFromTheThirdLevelUntilRated) {
    struct Case {
        int rate;
        int currentLevel;
        bool rateUs;
    };
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {0, 5, true}, {1, 2, false}, {1, 5, false}};
    Open(CurrentMode::CAREER);
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("Rate", c.rate);
        PlayerPrefs::SetInt("CurrentLevel", c.currentLevel);
        city.manager->ShowPanel();
        SCOPED_TRACE(testing::Message() << "Rate " << c.rate << ", CurrentLevel " << c.currentLevel);
        EXPECT_EQ(city.ui->rateUsPanel->activeSelf(), c.rateUs);
        EXPECT_EQ(city.ui->levelComplete->activeSelf(), !c.rateUs);
    }
    city.manager->OnRateUS();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
    EXPECT_TRUE(city.ui->levelComplete->activeSelf());
}

// Each fallback takes 500 off the target: 700 becomes 200, and the next one stops at 0 instead of
// -300.
TEST_F(CityTest, RewardedOffersFallBackAndLowerTheTargetNotBelowZero) {
    Open(CurrentMode::CAREER);
    city.manager->totalPointToCollect = 700;
    city.manager->ShowRewardedPanel();  // no ad layer: no video
    EXPECT_TRUE(city.ui->levelComplete->activeSelf());
    EXPECT_EQ(city.manager->totalPointToCollect, 200);
    city.manager->RewardedVideoPanelClose();
    EXPECT_EQ(city.manager->totalPointToCollect, 0);

    {
        // The block limits the ad double's life, so the calls after it run with no video on offer.
        menutest::AdDouble ads;
        ads.SetVideoReady(true);
        city.manager->OnWacthVideo();  // a time-up failure: nothing
        EXPECT_FALSE(city.ui->VideoNotAvailable->activeSelf());
    }
    city.manager->Fail(LevelFailWajah::healthDown);
    city.manager->OnWacthVideo();
    EXPECT_TRUE(city.ui->VideoNotAvailable->activeSelf()) << "no video: the note shows";
}

// Pausing stops time and requests one interstitial; resuming swaps the pause panel for the
// gameplay one.
TEST_F(CityTest, PauseAndResumeSwitchTimeAndTheHudState) {
    Open(CurrentMode::OPENWORLD);
    menutest::AdDouble ads;
    city.manager->OnPause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(city.ui->pause->activeSelf());
    EXPECT_EQ(ads.interstitials(), 1);
    EXPECT_EQ(ads.layer().Placeholder_Inter, Zorvanta::Placeholders::Selection);
    EXPECT_EQ(ads.layer().Inter_subPlaceholder, "GamePlay");
    // The ad is closed before resuming, so the checks that follow see the state OnResume leaves.
    ads.CloseAd();
    city.manager->OnResume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(city.ui->gamePlay->activeSelf());
    EXPECT_FALSE(city.ui->pause->activeSelf());
}

// Two reports of collected points must lead to one completion. The callback has not run at 3.9 s
// and has run once by 4.1 s, after which the manager no longer holds the mission.
TEST_F(CityTest, PointsCollectedCompletesTheMissionOnceFourSecondsLater) {
    Open(CurrentMode::CAREER);
    auto* mission = engine::GameObject::Create("Mission")->AddComponent<SemiMission>();
    mission->totalPointToCollect = 1500;
    int completions = 0;
    mission->callNextMissionOnCompletion = [&] { ++completions; };
    // Moves the clock off zero so that the start time recorded at registration differs from a
    // default of 0.
    world.AdvanceSeconds(2.0f);
    city.manager->RegisterSemiMission(*mission);
    EXPECT_EQ(city.manager->totalPointToCollect, 1500);
    EXPECT_NEAR(city.manager->startingTime, Time::time(), 0.001f);
    city.manager->PointsCollected();
    city.manager->PointsCollected();
    world.AdvanceSeconds(3.9f);
    EXPECT_EQ(completions, 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(city.manager->mission);
}

}  // namespace
