/*
 * Checks the countdown that unlocks the zombie mode: its text, its end with and without a quest,
 * and the trips to the zombie scene and back. The fixture registers a builder for each of the two
 * scenes, and a load runs the builder, which refills hud or handOff. The TimeManager outlives
 * those loads and carries the remaining time and the mode that was left. Most tests make the timer
 * before the city, move the world's clock and read public fields, so settings that the timer reads
 * at its start must be written before it is made.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/TQConstants.h"
#include "sidegame/SecretModeAfterQuestPanel.h"
#include "sidegame/SecretModeTimer.h"
#include "sidegame/SecretModeTimerInteractability.h"
#include "sidegame/StartSecretModeOnTimerComplete.h"
#include "sidegame/TakingToGameplay.h"
#include "sidegame/TimeClass.h"
#include "sidegame/TimeManager.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

// A remaining time and the two padded halves of the text it should give.
struct TextCase {
    double remaining;
    const char* minutes;
    const char* seconds;
};

TEST(TimeClassTest, RoundsTiesToEvenClampsAtZeroAndCarriesSixtyIntoTheMinutes) {
    // Ties go to the even second: 59.5 and 60.5 both become 60 and read 01:00, 0.5 becomes 0 and
    // 1.5 becomes 2. 719.6 becomes 720, which is 12:00 and not 11:60. 3599.7 reads 60:00, as there
    // is no hours part, and -0.4 reads 00:00.
    const TextCase cases[] = {
        {719.6, "12", "00"}, {600.4, "10", "00"}, {65.0, "01", "05"}, {59.5, "01", "00"}, {60.5, "01", "00"},
        {0.5, "00", "00"},   {1.5, "00", "02"},   {7.0, "00", "07"},  {-0.4, "00", "00"}, {3599.7, "60", "00"},
    };
    for (const TextCase& c : cases) {
        const TimeClass t = TimeClass::FromSeconds(c.remaining);
        EXPECT_EQ(t.minutes + ":" + t.seconds, std::string(c.minutes) + ":" + c.seconds) << c.remaining << " s";
    }
    // A value that was never given a time already reads as zero, so a display has text to show
    // from the start.
    const TimeClass fresh;
    EXPECT_EQ(fresh.minutes + fresh.seconds, "0000");
}

// The HUD of the city: one timer display with a play button, the end-of-count panel and its loading screen.
struct CityHud {
    GameObject* parent = nullptr;
    SecretModeTimer* timer = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Button* play = nullptr;
    StartSecretModeOnTimerComplete* starter = nullptr;
    GameObject* panel = nullptr;
    GameObject* loading = nullptr;
};

class SecretModeTest : public ::testing::Test {
protected:
    // Short enough to run out within a test, long enough to start a quest or a pause in the
    // middle.
    static constexpr float kUnlockSeconds = 10.0f;

    engine::testing::World world;
    GlobalGameManager* global = nullptr;
    CityHud hud;
    // Null until the zombie scene has been loaded for the first time.
    TakingToGameplay* handOff = nullptr;
    int cityBuilds = 0;

    void SetUp() override {
        global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        // Written before any test makes a TimeManager, which starts its count from this value.
        global->m_JsonData.timeBeforeUnlockingSecretMode = kUnlockSeconds;
        global->currentGameMode = CurrentMode::OPENWORLD;
        // Runs at each load of the city and replaces hud. A pointer copied out of hud before a
        // load belongs to the old scene, so tests read hud again afterwards.
        engine::SceneManager::RegisterScene(TQConstants::GAMEPLAY_SCENE_NAME, [this] {
            ++cityBuilds;
            hud = BuildHud();
        });
        engine::SceneManager::RegisterScene(TQConstants::ZOMBIE_MODE_SCENE_NAME, [this] {
            GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("HandOff");
            go->AddComponent<engine::ui::Image>();
            handOff = go->AddComponent<TakingToGameplay>();
            handOff->panel = GameObject::Create("HandOffPanel");
        });
    }

    // Builds a fresh HUD and hands back its parts. The text and the play button are children of
    // parent, so hiding parent takes both off the screen while their own active flags stay as they
    // were.
    static CityHud BuildHud() {
        CityHud h;
        h.parent = GameObject::CreateWith<engine::ui::RectTransform>("OpenWorldTimer");
        GameObject* textGo = GameObject::CreateWith<engine::ui::RectTransform>("TimerText", &h.parent->transform());
        h.text = textGo->AddComponent<engine::ui::Text>();
        // The timer component sits on the same object as the Text it writes.
        h.timer = textGo->AddComponent<SecretModeTimer>();
        h.timer->parentUIObject = h.parent;
        GameObject* playGo = GameObject::CreateWith<engine::ui::RectTransform>("Play", &h.parent->transform());
        h.play = playGo->AddComponent<engine::ui::Button>();
        // Hidden at the start, like the panel and the loading screen below, so a later active flag
        // is the work of the code under test.
        playGo->SetActive(false);
        h.timer->playButtons.push_back(h.play);
        GameObject* starterGo = GameObject::Create("SecretModeStarter");
        h.starter = starterGo->AddComponent<StartSecretModeOnTimerComplete>();
        h.panel = GameObject::Create("TakingToSecretMode");
        h.panel->SetActive(false);
        h.loading = GameObject::Create("Loading");
        h.loading->SetActive(false);
        h.starter->takingToSecretModePanel = h.panel;
        h.starter->loadingScreen = h.loading;
        return h;
    }

    // The persistent timer as the scene road brings it, then the city.
    TimeManager* StartTimerAndCity() {
        auto* timer = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // The timer gets a frame of its own before the city is loaded, so the HUD finds it
        // running. The second frame, after the load, lets the HUD start. The count has begun by
        // then, which is why later checks allow a small tolerance.
        world.StepFrames(1);
        world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        world.StepFrames(1);
        return timer;
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(SecretModeTest, CountEndingWithNoQuestShowsThePanelAtOnce) {
    TimeManager* timer = StartTimerAndCity();
    ASSERT_EQ(TimeManager::instance.get(), timer);
    // After 8.8 s about 1.2 s remain, which rounds to 00:01. The further 1.5 s below bring the
    // total to 10.3 s, past the end of the count.
    world.AdvanceSeconds(kUnlockSeconds - 1.2f);
    EXPECT_EQ(hud.text->text, "SECRET MODE IN : 00:01");
    EXPECT_FALSE(hud.panel->activeSelf());
    EXPECT_FALSE(timer->isSecretModeAvailable);

    world.AdvanceSeconds(1.5f);
    EXPECT_TRUE(timer->isSecretModeAvailable);
    EXPECT_TRUE(timer->isTimeUp());
    EXPECT_TRUE(hud.panel->activeSelf());
    EXPECT_FALSE(hud.parent->activeSelf()) << "no quest runs: the HUD timer goes";
    EXPECT_FALSE(hud.play->gameObject().activeSelf());
    // Exactly 0: the overshoot of the last step must not leave a negative time.
    EXPECT_EQ(timer->time_, 0.0f);
    EXPECT_EQ(timer->timeClass.minutes + timer->timeClass.seconds, "0000");
}

TEST_F(SecretModeTest, CountEndingDuringAQuestWaitsForItsEndThenCountsSevenSeconds) {
    TimeManager* timer = StartTimerAndCity();
    int disableRaised = 0;
    auto sub = TimeManager::DisablePlayButtonsEvent.Subscribe([&] { ++disableRaised; });
    world.AdvanceSeconds(2.0f);
    // The quest starts about 2 s into the count, so the 10 s that follow carry the count past its
    // end while the quest is running.
    timer->QuestStarted();
    world.AdvanceSeconds(kUnlockSeconds);
    EXPECT_EQ(hud.text->text, "SECRET MODE NOW AVAILABLE!");
    EXPECT_TRUE(hud.play->gameObject().activeSelf()) << "the play buttons come up";
    EXPECT_TRUE(hud.parent->activeSelf());
    EXPECT_FALSE(hud.panel->activeSelf()) << "no panel while the quest runs";

    world.AdvanceSeconds(30.0f);
    EXPECT_FALSE(hud.panel->activeSelf()) << "still waiting for the quest";

    // Works within the call: the event, the hidden buttons and the new 7 s are all checked before
    // another frame runs.
    timer->QuestComplete();
    EXPECT_EQ(disableRaised, 1);
    EXPECT_FALSE(hud.play->gameObject().activeSelf()) << "the play buttons go when the second count starts";
    EXPECT_EQ(timer->time_, 7.0f);
    // The label is rewritten in a frame, not by QuestComplete. One frame less than 7 s still
    // rounds to 00:07.
    world.StepFrames(1);
    EXPECT_EQ(hud.text->text, "SECRET MODE IN : 00:07");
    world.AdvanceSeconds(6.0f);
    EXPECT_EQ(hud.text->text, "SECRET MODE IN : 00:01");
    EXPECT_FALSE(hud.panel->activeSelf());
    // 6.0 and 1.2 make 7.2 s, just past the second count.
    world.AdvanceSeconds(1.2f);
    EXPECT_TRUE(hud.panel->activeSelf());
    EXPECT_FALSE(hud.parent->activeSelf());
}

// Three conditions and whether the end of a quest should start the second count.
struct QuestCompleteCase {
    const char* name;
    bool firstCountDone;
    bool zombiePlayed;
    bool reservedForCareer;
    bool restarts;
};

// Found by GoogleTest because it stands in the same namespace as the type; without it a failing
// case would be printed as raw bytes.
void PrintTo(const QuestCompleteCase& c, std::ostream* os) { *os << c.name; }

// SecretModeTest is already a test class, so the parameter comes from the bare interface.
// TestWithParam would bring in a second Test base.
class QuestCompleteTest : public SecretModeTest, public ::testing::WithParamInterface<QuestCompleteCase> {};

TEST_P(QuestCompleteTest, RestartsTheCountOnlyWhenTheModeWaitsUnplayed) {
    const QuestCompleteCase& c = GetParam();
    // This flag and the stored one below are set before the timer exists, so it starts under the
    // conditions of the case.
    global->m_JsonData.loadSecretModeAfterCareerMode = c.reservedForCareer;
    PlayerPrefs::SetInt("zombieModePlayed", c.zombiePlayed ? 1 : 0);
    TimeManager* timer = StartTimerAndCity();
    if (c.firstCountDone) {
        // As if the count had run out during a quest (a reserved timer never counts on its own).
        timer->isSecretModeAvailable = true;
        timer->timeUp = true;
        timer->time_ = 0.0f;
    }
    timer->QuestStarted();
    // No frame runs between this reading and the checks, so an untouched time can be compared
    // exactly, even in the middle of the first count.
    const float before = timer->time_;
    timer->QuestComplete();
    EXPECT_FALSE(timer->IsQuestInProgress()) << "the quest flag always clears";
    if (c.restarts) {
        EXPECT_FALSE(timer->isTimeUp());
        EXPECT_EQ(timer->time_, 7.0f);
        EXPECT_TRUE(timer->startTimeCalculation);
    } else {
        EXPECT_EQ(timer->time_, before);
        EXPECT_EQ(timer->isTimeUp(), c.firstCountDone);
    }
}

// The first row is the one that restarts, and each other row changes a single flag of it, so a
// failing row points to the condition that was not respected.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestCompleteTest,
    ::testing::Values(QuestCompleteCase{"ModeWaiting", true, false, false, true},
                      QuestCompleteCase{"DuringTheFirstCount", false, false, false, false},
                      QuestCompleteCase{"AfterTheModeWasPlayed", true, true, false, false},
                      QuestCompleteCase{"ReservedForTheCareer", true, false, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SecretModeTest, ReservedForTheCareerTheTimerNeverCountsTheHudHidesAndTheReturnSelectsTheOpenWorld) {
    global->m_JsonData.loadSecretModeAfterCareerMode = true;
    global->currentGameMode = CurrentMode::CAREER;
    TimeManager* timer = StartTimerAndCity();
    // Set to the career on purpose: the return must pick the open world because the mode is
    // reserved, not because it was the mode left behind.
    timer->previousMode = CurrentMode::CAREER;
    // Three times the whole count passes, and the time must still be exactly where it started.
    world.AdvanceSeconds(kUnlockSeconds * 3);
    EXPECT_EQ(timer->time_, kUnlockSeconds);
    EXPECT_FALSE(timer->startTimeCalculation);
    EXPECT_FALSE(timer->isSecretModeAvailable);
    EXPECT_FALSE(hud.parent->activeSelf());

    world.LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
    world.StepFrames(1);
    ASSERT_NE(handOff, nullptr);
    handOff->LoadGameplay();
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), TQConstants::GAMEPLAY_SCENE_NAME);
    EXPECT_EQ(global->currentGameMode, CurrentMode::OPENWORLD);
}

TEST_F(SecretModeTest, ASecondTimerRemovesItselfAndTheFirstKeepsCounting) {
    TimeManager* first = StartTimerAndCity();
    world.AdvanceSeconds(3.0f);
    GameObject* secondGo = GameObject::Create("TimeManager");
    secondGo->AddComponent<TimeManager>();
    // The copy gives up its component, while the object that carried it stays and can still be
    // asked.
    world.StepFrames(2);
    EXPECT_EQ(TimeManager::instance.get(), first);
    EXPECT_EQ(secondGo->GetComponent<TimeManager>(), nullptr) << "the copy took its component away";
    // About 7 s should remain; a restart by the second timer would put it back near 10.
    EXPECT_NEAR(first->time_, kUnlockSeconds - 3.0f, 0.1f);
}

TEST_F(SecretModeTest, APauseHoldsTheCountAndTheCountSurvivesSceneLoads) {
    TimeManager* timer = StartTimerAndCity();
    world.AdvanceSeconds(2.0f);
    const float atPause = timer->time_;
    // At scale 0 the world still steps through 5 s of frames, so the count has to follow scaled
    // time to stand still.
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(timer->time_, atPause);
    Time::SetTimeScale(1.0f);
    world.LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
    // The count goes on in the zombie scene too: 1 s there takes 1 s off the time held at the
    // pause.
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(TimeManager::instance.get(), timer) << "persistent across loads";
    EXPECT_NEAR(timer->time_, atPause - 1.0f, 0.1f);
}

TEST_F(SecretModeTest, WithTheZombieModeOffThereIsNoTimerAndTheHudHides) {
    // Must be set before the component is added, since the timer decides at its start whether to
    // stay.
    global->disableZombieMode = true;
    GameObject* go = GameObject::Create("TimeManager");
    go->AddComponent<TimeManager>();
    world.StepFrames(1);
    EXPECT_FALSE(TimeManager::instance);
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
    world.StepFrames(1);
    EXPECT_FALSE(hud.parent->activeSelf());
    hud.timer->EnableDialogue();  // no timer: nothing to show, no fault
}

TEST_F(SecretModeTest, TheZombieLoadMarksTheModePlayedAndTheHandOffBringsTheModeBack) {
    // Differs from the open world chosen in SetUp, so a mode that comes back can be told from the
    // default.
    global->currentGameMode = CurrentMode::CAREER;
    TimeManager* timer = StartTimerAndCity();
    world.AdvanceSeconds(kUnlockSeconds + 0.5f);
    ASSERT_TRUE(hud.panel->activeSelf());

    // The loading screen, the stored flag and previousMode are set within the call, while the
    // scene itself changes in the next frame.
    hud.starter->LoadSeretMode();
    EXPECT_TRUE(hud.loading->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("zombieModePlayed"), 1);
    EXPECT_EQ(timer->previousMode, CurrentMode::CAREER);
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), TQConstants::ZOMBIE_MODE_SCENE_NAME);

    global->currentGameMode = CurrentMode::OPENWORLD;  // whatever the zombie scene did meanwhile
    world.StepFrames(1);
    // Leaves the clock stopped and the panel open, so the checks show that LoadGameplay restarts
    // time and clears the screen by itself.
    Time::SetTimeScale(0.0f);
    GameObject* panel = handOff->panel.get();
    panel->SetActive(true);
    int listeners = 0;
    handOff->eventToInvokeWhenLoadingSecretMode.AddListener([&] { ++listeners; });
    handOff->LoadGameplay();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(handOff->m_image->enabled());
    EXPECT_EQ(listeners, 1);
    // The checks above had to come first: this frame replaces the zombie scene, and the panel and
    // handOff go with it.
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), TQConstants::GAMEPLAY_SCENE_NAME);
    // The mode was overwritten above, so the career can only have come from previousMode.
    EXPECT_EQ(global->currentGameMode, CurrentMode::CAREER);
    // hud now points at the newly built HUD, which needs a frame to notice that the mode was
    // played.
    world.StepFrames(1);
    EXPECT_FALSE(hud.parent->activeSelf()) << "the mode was played: the HUD timer stays away";

    // A quest ending now no longer restarts anything.
    timer->QuestComplete();
    // Still up, because the stored flag keeps QuestComplete from starting the second count.
    EXPECT_TRUE(timer->isTimeUp());
}

TEST_F(SecretModeTest, BothLoadsAskTheAdLayerForTheMediumRectangle) {
    // Has to exist before the first load so that it receives both requests.
    menutest::AdDouble ads;
    StartTimerAndCity();
    hud.starter->LoadSeretMode();
    EXPECT_EQ(ads.layer().Placeholder_BigBanner, Zorvanta::Placeholders::Menu);
    EXPECT_EQ(ads.layer().Bigbanner_subPlaceholder, "Menu");
    // One frame changes the scene and one lets the hand-off start before it is used.
    world.StepFrames(2);
    ASSERT_EQ(ActiveScene(), TQConstants::ZOMBIE_MODE_SCENE_NAME);
    handOff->LoadGameplay();
    EXPECT_EQ(ads.layer().Placeholder_BigBanner, Zorvanta::Placeholders::GamePlay);
    EXPECT_EQ(ads.layer().Bigbanner_subPlaceholder, "GamePlay");
}

TEST_F(SecretModeTest, AHandOffLeftToItsEventListLoadsNothing) {
    StartTimerAndCity();
    world.LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
    world.StepFrames(1);
    // With this flag LoadGameplay leaves the loading to its event list. No listener is added here,
    // so nothing loads.
    handOff->loadSecretMode = true;
    handOff->LoadGameplay();
    // A load takes effect in the next frame, so without this step the check would pass even if one
    // had been asked for.
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), TQConstants::ZOMBIE_MODE_SCENE_NAME);
}

TEST_F(SecretModeTest, TheAfterQuestDialogueStopsTheGameForThreeAndAHalfRealSeconds) {
    TimeManager* timer = StartTimerAndCity();
    GameObject* dialogue = GameObject::Create("SecretModeAfterQuest");
    // Inactive before the panel component is added, so its countdown cannot begin until
    // EnableDialogue switches the object on.
    dialogue->SetActive(false);
    dialogue->AddComponent<SecretModeAfterQuestPanel>();
    timer->secretModeAfterQuestDialogue = dialogue;
    hud.timer->EnableDialogue();
    world.StepFrames(1);
    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Time scale is 0 here, so the panel has to count real time. It is still up at 3.3 s and gone
    // at 3.6 s, which brackets the 3.5 s.
    world.AdvanceSeconds(3.3f);
    EXPECT_TRUE(dialogue->activeSelf());
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(dialogue->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(SecretModeTimerInteractabilityTest, TakesItsOwnCanvasGroupAndLocksItsPlayButtons) {
    engine::testing::World world;
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Timer");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    auto* display = go->AddComponent<SecretModeTimerInteractability>();
    auto* play = GameObject::CreateWith<engine::ui::RectTransform>("Play", &go->transform())
                     ->AddComponent<engine::ui::Button>();
    // The null entry stands for an empty slot in the list, which both calls below must pass over.
    display->playButtons = {play, nullptr};
    world.StepFrames(1);
    // Nobody assigned the group: the component has found the one on its own object by the end of
    // the first frame.
    ASSERT_EQ(display->m_CanvasGroup.get(), group);
    // The argument is true to disable: the group turns invisible and the buttons are locked.
    // Passing false undoes both.
    display->DisableInteractability(true);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(play->interactable());
    display->DisableInteractability(false);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(play->interactable());
}

}  // namespace
