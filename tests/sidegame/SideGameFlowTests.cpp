// The side game's level flow around the waves: the level start, the offer, next level and rate us, the
// briefing's typing, the player's health, the zombie tutorial and the result panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"
#include "sidegame/DataManager.h"
#include "sidegame/DisableObjetIfTutorialComplete.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayObjectiveHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/LevelCompletePanelHandler.h"
#include "sidegame/LevelFailPanelHandler.h"
#include "sidegame/NextWaveUI.h"
#include "sidegame/PlayerHealthManager.h"
#include "sidegame/RateUsPanelGamePlay.h"
#include "sidegame/SniperConstants.h"
#include "sidegame/SniperTutorialScript.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/TutorialStartEvents.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"
#include "tests/sidegame/ZombieWaveRig.h"

namespace {

using namespace engine;
using zombie_test::WaveRig;

// Gives a handler a real label to write to, so a test can read the result back through the
// returned Text. The object starts out with a RectTransform instead of a plain transform.
ui::Text* NewText(const char* name) { return GameObject::CreateWith<ui::RectTransform>(name)->AddComponent<ui::Text>(); }

// The smallest level the flow tests can run: a manager and its UI handler on one object, with
// stand-alone objects for the panels. The pointers are plain and nothing here deletes what they
// point to, so use a Level only while the World it was built in is alive.
struct Level {
    GameManager* manager = nullptr;
    GamePlayUIHandler* ui = nullptr;

    // The components go on an inactive object and their fields are filled before activation, so
    // the start-up code finds a finished set-up. Pass start = false when the test has more to set
    // first, such as modeNoToStartForTesting, and then activate the manager's object yourself.
    explicit Level(bool objective = false, bool start = true) {
        GameObject* go = GameObject::Create("Level");
        go->SetActive(false);
        manager = go->AddComponent<GameManager>();
        GamePlayLevelsData record;
        record.canShowObjective = objective;
        // One record is enough for the zombie mode. Its canShowObjective flag decides whether a
        // briefing stands before the start, and the default false leaves it out.
        manager->gamePlayLevelDataZombie = {record};
        ui = go->AddComponent<GamePlayUIHandler>();
        ui->gpPanel = GameObject::Create("GamePlay");
        // The game panel, fail panel and rate us panel start hidden, so finding one active later
        // means the flow opened it. The offer is left active here, so a test that watches for it
        // to open must hide it first.
        ui->gpPanel->SetActive(false);
        ui->rewardedVideo = GameObject::Create("Offer");
        ui->levelFail = GameObject::Create("Fail");
        ui->levelFail->SetActive(false);
        ui->rateUS = GameObject::Create("RateUs");
        ui->rateUS->SetActive(false);
        if (start) go->SetActive(true);
    }
};

class SideGameFlowTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// One frame is all the level gets: with no briefing in the record and no cut scene set, the start
// must not wait for a tap or a timer.
TEST_F(SideGameFlowTest, ALevelWithoutCutSceneOrBriefingStartsAtOnce) {
    Level level;
    world.StepFrames(1);
    EXPECT_TRUE(level.manager->gameStarted);
    EXPECT_TRUE(level.ui->gpPanel->activeSelf());
}

// The city's music has to be playing before the Level is built, because the level's start is what
// pauses it.
TEST_F(SideGameFlowTest, TheLevelPausesTheCitysMusicWhenItStarts) {
    auto* city = GameObject::Create("Sound")->AddComponent<SoundManager>();
    city->bgMission = city->gameObject().AddComponent<AudioSource>();
    city->bgMission->clip = AudioClip::Load("city");
    // A looping clip cannot run out during the test, so a silent source can only mean that the
    // level silenced it.
    city->bgMission->loop = true;
    city->bgMission->Play();
    Level level;
    world.StepFrames(1);
    EXPECT_FALSE(city->bgMission->isPlaying());
    // UnPause resumes a paused source but does not start a stopped one, so playing again tells the
    // two apart.
    city->bgMission->UnPause();
    EXPECT_TRUE(city->bgMission->isPlaying()) << "paused, not stopped";
}

// Each case loads a scene and calls the hook once. ZombieMode fires the event and leaves the panel
// open; the city scene fires nothing, closes the panel and sends Spawn:Wave, with or without a
// career; MainMenu does none of these.
TEST_F(SideGameFlowTest, TheWaveBannerHookRunsTheNextWaveInTheZombieSceneAndClosesThePanelInTheCity) {
    struct Case {
        const char* scene;
        bool career;
    };
    std::vector<std::string> sent;
    // The subscription is kept in a variable for the whole loop, so the one listener gathers the
    // messages of each case in turn.
    auto listen = QuestMessageBus::messageSentEvent.Subscribe([&](const std::string& m) { sent.push_back(m); });
    for (const Case c : {Case{"ZombieMode", false}, Case{"OpenWorld 1", true}, Case{"OpenWorld 1", false},
                         Case{"MainMenu", false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.career ? " career" : ""));
        world.Restart();
        SceneManager::RegisterScene(c.scene, [] {});
        world.LoadScene(c.scene);
        GameObject* hud = GameObject::Create("HUD");
        hud->SetActive(false);
        auto* ui = hud->AddComponent<UIManager>();
        ui->waveCompleteUI = GameObject::Create("WaveComplete");
        hud->SetActive(true);
        UIManager::instance = ui;
        GameObject* content = GameObject::Create("QuestContent");
        // Only the career case has a manager that knows the content panel. In the second city case
        // the panel must stay open, because nothing links it to the hook.
        if (c.career) {
            auto* career = GameObject::Create("Career")->AddComponent<QuestManagerScriptCareerMode>();
            career->questUI.questContentPanel = content;
        }
        int waves = 0;
        auto* hook = GameObject::Create("Banner")->AddComponent<NextWaveUI>();
        hook->eventToInvokeOnWaveUIShown.AddListener([&waves] { ++waves; });
        // Cleared just before the call, so messages sent while the scene was being set up do not
        // count as the hook's.
        sent.clear();

        hook->UIShown();
        const bool city = std::string(c.scene) == "OpenWorld 1";
        EXPECT_EQ(waves, std::string(c.scene) == "ZombieMode" ? 1 : 0);
        EXPECT_EQ(ui->waveCompleteUI->activeSelf(), !city);
        EXPECT_EQ(content->activeSelf(), !c.career);
        EXPECT_EQ(sent, city ? std::vector<std::string>{"Spawn:Wave"} : std::vector<std::string>{});
        // Both instance pointers are static and would outlive this case's objects. Left set, they
        // would point into the old world after the next Restart, and a case without a career would
        // still seem to have one.
        UIManager::instance = nullptr;
        QuestManagerScriptCareerMode::instance = nullptr;
    }
}

// Covers the two ways out of the offer. While it is open the time scale is 0, and both ways must
// put it back to 1, or the game would stay frozen. Watching runs the stored action and the level
// goes on; closing drops the action and fails the level.
TEST_F(SideGameFlowTest, TheOfferRunsItsActionAtOnceWithoutAVideoAndClosingFailsTheLevel) {
    Level level;
    world.StepFrames(1);
    int ran = 0;
    level.ui->ShowRewardedVideoPanel("GO ON?", [&ran] { ++ran; });
    EXPECT_EQ(Time::timeScale(), 0.0f);
    level.ui->WatchVideo();
    EXPECT_EQ(ran, 1) << "no ad layer here: the player goes on anyway";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(level.ui->rewardedVideo->activeSelf());
    EXPECT_FALSE(level.manager->levelFailed());

    // A second offer with the same action: ran stays at 1 after closing, which shows that the
    // action was not run on the way out.
    level.ui->ShowRewardedVideoPanel("GO ON?", [&ran] { ++ran; });
    level.ui->CloseRewardedVideoPanel();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(level.manager->levelFailed());
    EXPECT_TRUE(level.ui->levelFail->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SideGameFlowTest, NextLevelWithoutANewModeStaysAndRateUsOnlyForLevelsFourAndNine) {
    GameObject* dataGo = GameObject::Create("Data");
    auto* data = dataGo->AddComponent<DataManager>();
    Level level;
    world.StepFrames(1);
    const std::string scene = SceneManager::GetActiveScene().name();
    // With no new mode unlocked, NextLevel must neither change the scene nor ask for the level
    // selection. The two frames that follow give a scene load time to happen if one was wrongly
    // requested.
    data->newModeUnlocked = false;
    level.ui->NextLevel();
    world.StepFrames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), scene);
    EXPECT_FALSE(data->showLevelSelection);

    struct Case {
        int level;
        bool asked;
        bool shown;
    };
    // Levels 4 and 9 open the panel, while their neighbours 3 and 10 do not. Level 4 comes again
    // with the preference set, to show that a player who was already asked is not asked twice.
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{9, false, true}, Case{4, true, false},
                          Case{10, false, false}}) {
        // Level 9 leaves the panel open, so without this the next case, which expects it closed,
        // would fail on a leftover.
        level.ui->rateUS->SetActive(false);
        data->currentLevelSelected = c.level;
        // The key is deleted rather than set to 0, so the unasked cases look like a fresh install,
        // where the preference does not exist.
        c.asked ? PlayerPrefs::SetInt("rate_us", 1) : PlayerPrefs::DeleteKey("rate_us");
        level.ui->RateUS();
        EXPECT_EQ(level.ui->rateUS->activeSelf(), c.shown) << "level " << c.level << " asked " << c.asked;
    }
}

// The preference is checked after Later(), so putting the question off also counts as having been
// asked, and the RateUS check on the level will not open the panel again.
TEST_F(SideGameFlowTest, OpeningRateUsMarksItAskedEvenWhenThePlayerSaysLater) {
    GameObject* panel = GameObject::Create("RateUs");
    panel->SetActive(false);
    auto* rate = panel->AddComponent<RateUsPanelGamePlay>();
    EXPECT_FALSE(PlayerPrefs::HasKey("rate_us"));
    panel->SetActive(true);
    rate->Later();
    EXPECT_EQ(PlayerPrefs::GetInt("rate_us", 0), 1);
    EXPECT_FALSE(panel->activeSelf());
}

// 50 characters at 0.06 s each take about 3 s of real time, paused or not.
TEST(BriefingTest, TypesFiftyCharactersInAboutThreeSecondsAtAnyTimeScale) {
    // Scale 0 is a paused game. A typing loop that waited in scaled time would never get past its
    // first wait there, so both scales must give the same result.
    for (const float scale : {0.0f, 1.0f}) {
        engine::testing::World fresh;
        GameObject* go = GameObject::Create("Briefing");
        go->SetActive(false);
        auto* briefing = go->AddComponent<GamePlayObjectiveHandler>();
        briefing->levelData.missionDescription = std::string(50, 'x');
        briefing->objectiveDeatail = NewText("Objective");
        briefing->startButton = GameObject::Create("Start");
        briefing->startButton->SetActive(false);
        go->SetActive(true);
        briefing->ShowObjective(false);
        Time::SetTimeScale(scale);
        // At 0.06 s a character, 2.7 s allows at most 45 of the 50, so the text is still short and
        // the start button must stay hidden.
        fresh.AdvanceSeconds(2.7f);
        EXPECT_LT(briefing->objectiveDeatail->text.size(), 50u) << "scale " << scale;
        EXPECT_FALSE(briefing->startButton->activeSelf());
        // 0.06 s is 3.6 frames, so a wait takes 4, and 50 waits take 200 frames or about 3.33 s.
        // The total of 3.5 s leaves a little room beyond that, where exactly 3 s would be too
        // short.
        fresh.AdvanceSeconds(0.8f);  // each wait ends on a whole 1/60 s frame
        EXPECT_EQ(briefing->objectiveDeatail->text.size(), 50u) << "scale " << scale;
        EXPECT_TRUE(briefing->startButton->activeSelf());
    }
}

// The Level is built before the player because a fatal hit opens the offer on the level's UI, and
// it is that UI's WatchVideo that brings the player back.
TEST_F(SideGameFlowTest, HitsCloseTogetherRedrawOnceAndAFatalHitOffersOneRevive) {
    Level level;
    GameObject* go = GameObject::Create("Player");
    auto* health = go->AddComponent<PlayerHealthManager>();
    health->crackImage = GameObject::Create("Crack");
    health->crackImage->SetActive(false);
    world.StepFrames(1);
    // Read after the first frame, so redraws made during start-up stay out of the count.
    const int drawn = health->barRedraws;
    health->TakeDamage(10);
    EXPECT_TRUE(health->crackImage->activeSelf());
    // The second hit lands 0.1 s after the first, while the crack still shows. Both hits count,
    // 100 - 10 - 10 = 80, but the bar is redrawn for the first alone.
    world.AdvanceSeconds(0.1f);
    health->TakeDamage(10);
    EXPECT_EQ(health->barRedraws, drawn + 1) << "the second hit lowers health without a redraw";
    EXPECT_FLOAT_EQ(health->m_Health, 80.0f);
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(health->crackImage->activeSelf());

    int offers = 0;
    // The offer object starts active in Level, so it is hidden here; otherwise the check after the
    // fatal hit would pass without the hit opening anything.
    level.ui->rewardedVideo->SetActive(false);
    health->m_Health = 10;
    health->TakeDamage(15);
    offers += level.ui->rewardedVideo->activeSelf() ? 1 : 0;
    // Hidden by hand and not through CloseRewardedVideoPanel, which would fail the level. The
    // revive action stays stored for WatchVideo below.
    level.ui->rewardedVideo->SetActive(false);
    health->TakeDamage(15);
    EXPECT_FALSE(level.ui->rewardedVideo->activeSelf()) << "later hits do nothing until the revive";
    // 10 - 15 = -5 from the fatal hit. A second 15 taken off would give -20, so the later hit was
    // ignored.
    EXPECT_FLOAT_EQ(health->m_Health, -5.0f);
    EXPECT_EQ(offers, 1);
    level.ui->WatchVideo();
    EXPECT_FLOAT_EQ(health->m_Health, 100.0f);
}

class ZombieTutorialTest : public ::testing::Test {
protected:
    engine::testing::World world;

    // Builds a tutorial with the given number of steps, each with its own heading and one hidden
    // hint object, and activates it once the lists and listeners are complete. When waves is
    // given, a TutorialStartEvents component passes the tutorial's start and completion on to that
    // handler; hold receives the component, and is written only in that case.
    SniperTutorialScript* Tutorial(int steps, TutorialStartEvents** hold = nullptr, ZombiesModeHandler* waves = nullptr) {
        GameObject* go = GameObject::Create("Tutorial");
        go->SetActive(false);
        auto* tutorial = go->AddComponent<SniperTutorialScript>();
        tutorial->tutorialInfoParent = GameObject::Create("Info");
        tutorial->tutorialInfoParent->SetActive(false);
        tutorial->headingText = NewText("Heading");
        tutorial->bodyText = NewText("Body");
        for (int i = 0; i < steps; ++i) {
            TutorialObject step;
            step.headerText = "STEP " + std::to_string(i + 1);
            step.tutorialRelatedObejts.emplace_back(GameObject::Create("Hint"));
            step.tutorialRelatedObejts.back()->SetActive(false);
            tutorial->tutorialObjectsList.push_back(std::move(step));
        }
        if (waves) {
            auto* events = go->AddComponent<TutorialStartEvents>();
            events->zombieModeHandler = waves;
            tutorial->tutStartEvents.AddListener([events] { events->TutorialStarted(); });
            tutorial->tutCompleteEvents.AddListener([events] { events->TutorialComplete(); });
            if (hold) *hold = events;
        }
        go->SetActive(true);
        return tutorial;
    }
};

// The rig's last argument is true where the tutorial counts as done, and false in the next test,
// where it is still to be played.
TEST_F(ZombieTutorialTest, ADoneTutorialShowsNothingAndLeavesTheWavesAlone) {
    WaveRig rig(2, 3, true);
    GameObject* hint = GameObject::Create("TutorialOnly");
    hint->AddComponent<DisableObjetIfTutorialComplete>();
    SniperTutorialScript* tutorial = Tutorial(3, nullptr, rig.waves);
    world.StepFrames(1);
    tutorial->StartTutorial();
    // A pending tutorial opens its panel 2 s after the start, so 2.5 s is long enough for a
    // wrongly shown one to appear.
    world.AdvanceSeconds(2.5f);
    EXPECT_FALSE(tutorial->tutorialInfoParent->activeSelf());
    EXPECT_TRUE(rig.bossTimer->startTime) << "the boss countdown is not held";
    for (GameObject* zombie : rig.Zombies()) EXPECT_TRUE(WaveRig::Walking(*zombie));
    EXPECT_FALSE(hint->activeSelf());
}

// Plays the tutorial through and checks each delay from both sides: the panel at 1.9 s and 2.1 s,
// then the first completion at 1.4 s and 1.6 s. The waves are held from the first frame until the
// third step is done.
TEST_F(ZombieTutorialTest, ThreeStepsStoreThePreferenceOnlyAfterTheThirdAndReleaseTheWaves) {
    WaveRig rig(2, 3, false);
    TutorialStartEvents* hold = nullptr;
    SniperTutorialScript* tutorial = Tutorial(3, &hold, rig.waves);
    world.StepFrames(1);
    EXPECT_FALSE(rig.bossTimer->startTime) << "held while the tutorial is not done";
    tutorial->StartTutorial();
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(tutorial->tutorialInfoParent->activeSelf());
    world.AdvanceSeconds(0.2f);
    ASSERT_TRUE(tutorial->tutorialInfoParent->activeSelf()) << "2 s after the start";
    EXPECT_EQ(tutorial->headingText->text, "STEP 1");
    EXPECT_TRUE(tutorial->tutorialObjectsList[0].tutorialRelatedObejts[0]->activeSelf());

    tutorial->CurrentTutorialCompleted(1.5f);
    world.AdvanceSeconds(1.4f);
    EXPECT_EQ(tutorial->currentTutorialIndex, 0) << "it acts 1.5 s after the call";
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(tutorial->currentTutorialIndex, 1);
    EXPECT_TRUE(tutorial->tutorialObjectsList[0].isComplete);
    EXPECT_FALSE(tutorial->tutorialObjectsList[0].tutorialRelatedObejts[0]->activeSelf());
    EXPECT_EQ(tutorial->headingText->text, "STEP 2");

    // Even with a delay of 0 the completion is not checked until frames have run, so each call is
    // followed by two frames. This one finishes step 2, and the preference must still be unset.
    tutorial->CurrentTutorialCompleted(0.0f);
    world.StepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0), 0) << "not before the third";
    tutorial->CurrentTutorialCompleted(0.0f);
    world.StepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0), 1);
    EXPECT_EQ(tutorial->headingText->text, "WELL DONE!");
    EXPECT_EQ(tutorial->bodyText->text, tutorial->endingBodyText);
    EXPECT_FALSE(tutorial->tutorialInfoParent->activeSelf()) << "no closing clip: the panel hides at once";
    EXPECT_TRUE(rig.bossTimer->startTime);
    for (GameObject* zombie : rig.Zombies()) EXPECT_TRUE(WaveRig::Walking(*zombie));

    // The index is compared with its own earlier value, so the test holds whatever number it rests
    // at after the last step. A late or repeated call must not move it.
    const int index = tutorial->currentTutorialIndex;
    tutorial->CurrentTutorialCompleted(0.0f);
    world.StepFrames(2);
    EXPECT_EQ(tutorial->currentTutorialIndex, index) << "a second completion of a step does nothing";
}

// Returns the panel still inactive, because opening it is what works out and pays the reward.
// Callers set the level's kill and head shot totals first and then activate it.
LevelCompletePanelHandler* Panel() {
    GameObject* go = GameObject::Create("LevelComplete");
    go->SetActive(false);
    auto* panel = go->AddComponent<LevelCompletePanelHandler>();
    panel->coinsText = NewText("Coins");
    panel->boyshot = NewText("Body");
    return panel;
}

class ResultPanelTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(ResultPanelTest, TenKillsWithFourHeadShotsPay800AndTheDoubleIsPaidOnce) {
    Level level(false, false);
    // The mode has to be set before activation, which is why this Level was built with start =
    // false.
    level.manager->modeNoToStartForTesting = 0;
    level.manager->gameObject().SetActive(true);
    level.manager->totalEnemies = 10;
    level.manager->totalHeadShotsTaken = 4;
    LevelCompletePanelHandler* panel = Panel();
    panel->gameObject().SetActive(true);
    // Opening pays 800, which equals 100 + 4 x 100 for the head shots + 6 x 50 for the other
    // kills. The label shows the doubled 1600, and claiming adds that on top: 800 + 1600 = 2400.
    // coinEarned keeps the single amount.
    EXPECT_EQ(PlayerPrefs::GetInt(SniperConstants::coins, 0), 800);
    EXPECT_EQ(panel->coinsText->text, "1600");
    panel->ClaimReward();
    EXPECT_EQ(PlayerPrefs::GetInt(SniperConstants::coins, 0), 2400);
    panel->ClaimReward();
    EXPECT_EQ(PlayerPrefs::GetInt(SniperConstants::coins, 0), 2400) << "a second claim pays nothing";
    EXPECT_EQ(panel->coinEarned, 800);
}

TEST_F(ResultPanelTest, TheFailPanelOffersTheSkipOnlyWithAVideoAndTheSkipUnlocksOneLevel) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "a video is ready" : "no video");
        world.Restart();
        SniperConstants::ResetForTests();
        menutest::AdDouble ads;
        // Set before the panel opens, because the choice between the two views is checked right
        // after activation with no frame in between.
        ads.SetVideoReady(video);
        auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // DataManager gets a frame to start up before the mode is chosen and the current level is
        // read as the baseline.
        world.StepFrames(1);
        data->selectedMode = 0;
        const int levelBefore = data->currentLevelSelected;
        Level level;
        GameObject* panel = GameObject::Create("LevelFail");
        panel->SetActive(false);
        auto* fail = panel->AddComponent<LevelFailPanelHandler>();
        fail->stuck = GameObject::Create("Stuck");
        fail->failed = GameObject::Create("Failed");
        panel->SetActive(true);
        EXPECT_EQ(fail->stuck->activeSelf(), video);
        EXPECT_EQ(fail->failed->activeSelf(), !video);

        // Taking the difference leaves out any request made before the skip was pressed.
        const int requestsBefore = ads.videoRequests();
        fail->SkipLevelButton();
        EXPECT_EQ(ads.videoRequests() - requestsBefore, video ? 1 : 0);
        EXPECT_EQ(data->currentLevelSelected, levelBefore + (video ? 1 : 0)) << "one level, and only for the video";
        fail->EnableFailedPanel();
        EXPECT_FALSE(fail->stuck->activeSelf());
        EXPECT_TRUE(fail->failed->activeSelf());
    }
    // Clears the static state once more, so the unlocked level does not reach the tests that run
    // after this one.
    SniperConstants::ResetForTests();
}

// Kills are totalEnemies less the remaining ones, and each kill that was no head shot pays 50.
// With 0 left and 4 heads: 10 - 4 = 6 body shots, 300 coins. With 7 left and 3 heads there are
// none. With 8 left and 5 heads the count would be 2 - 5 = -3, and it must pay 0.
TEST(ZombieResultTest, KillsCountOverAllWavesAndBodyShotsNeverPayNegative) {
    struct Case {
        int remaining;
        int heads;
        int body;
    };
    for (const Case& c : {Case{0, 4, 300}, Case{7, 3, 0}, Case{8, 5, 0}}) {
        engine::testing::World fresh;
        Level level(false, false);
        level.manager->modeNoToStartForTesting = 2;
        level.manager->gameObject().SetActive(true);
        level.manager->totalEnemies = 10;
        level.manager->currentRemaingEnemies = c.remaining;
        level.manager->totalHeadShotsTaken = c.heads;
        LevelCompletePanelHandler* panel = Panel();
        panel->gameObject().SetActive(true);
        EXPECT_EQ(panel->boyshot->text, std::to_string(c.body)) << c.remaining << " left, " << c.heads << " heads";
        // 100 for the level, 100 a head shot and the body shot pay, so the three cases give 800,
        // 400 and 600.
        EXPECT_EQ(panel->coinEarned, 100 + 100 * c.heads + c.body);
    }
}

}  // namespace
