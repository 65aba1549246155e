/*
 * Opens the level result screen on a simulated city and checks the amounts it shows, the order of
 * its reveal and the coins it credits. SetUpScreen puts the outcome and the mission times on the
 * city's manager before the panel exists, and activating the panel then starts the reveal. Coin
 * checks compare against a balance read after the city has opened, so they measure only what the
 * screen paid. Time coins are five per whole second of the mission, and a success adds 500 and 600
 * to them.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/LevelCompleteUI.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/CityFixture.h"

namespace {

using engine::GameObject;
using engine::Time;

// Builds the screen by hand on top of the city fixture. The pointers stay null until SetUpScreen
// runs, so a test calls that first.
class LevelCompleteUITest : public city_test::CityTest {
protected:
    LevelCompleteUI* screen = nullptr;
    GameObject* panel = nullptr;

    engine::ui::Text* MakeText(const char* name) {
        return GameObject::CreateWith<engine::ui::RectTransform>(name, &panel->transform())
            ->AddComponent<engine::ui::Text>();
    }
    GameObject* MakeHidden(const char* name) {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name, &panel->transform());
        go->SetActive(false);
        return go;
    }
    // Opens the city, then builds the result panel (inactive) with every field set.
    void SetUpScreen(bool failed, float start, float end) {
        Open(CurrentMode::CAREER);
        city.manager->isLevelFailed = failed;
        city.manager->startingTime = start;
        city.manager->endingTime = end;
        panel = GameObject::CreateWith<engine::ui::RectTransform>("LevelCompletePanel");
        // Switched off before the component is added, so the screen does not start its reveal with
        // fields still null. The tests switch it on when they are ready.
        panel->SetActive(false);
        screen = panel->AddComponent<LevelCompleteUI>();
        screen->total = MakeText("Total");
        screen->titleBG = MakeText("TitleBG");
        screen->titleText = MakeText("Title");
        // Starts hidden so that a test can see the screen itself turn the title on.
        screen->titleText->gameObject().SetActive(false);
        screen->time = MakeText("Time");
        screen->level = MakeText("Level");
        screen->rewarde = MakeText("Reward");
        screen->totalCoins_C = MakeText("TotalCoins");
        screen->nextButton = GameObject::CreateWith<engine::ui::RectTransform>("Next", &panel->transform());
        screen->buttons = MakeHidden("Buttons");
        screen->doubleCoinsPanel = MakeHidden("DoubleCoins");
        for (int i = 0; i < 3; ++i) screen->stars[static_cast<std::size_t>(i)] = MakeHidden("Star");
    }
    // Reads each star's own active flag, so the count does not depend on whether the panel around
    // it is shown.
    int StarsShown() const {
        int n = 0;
        for (auto& s : screen->stars) n += s->activeSelf() ? 1 : 0;
        return n;
    }
};

// The mission lasts 65.9 seconds, which counts as 65 whole ones: 65 * 5 = 325, and 325 + 500 + 600
// = 1425. The time scale is 0 throughout, so a reveal or credit that waited on scaled time would
// never happen.
TEST_F(LevelCompleteUITest, SuccessRevealsOnRealTimeWhilePausedAndCreditsAfterFourAndAQuarterSeconds) {
    SetUpScreen(false, 10.0f, 75.9f);
    const int before = Coins();
    Time::SetTimeScale(0.0f);
    const float pausedAt = Time::time();
    panel->SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(city.gameplayCanvas->alpha(), 0.0f) << "the gameplay canvases hide";
    EXPECT_TRUE(screen->titleText->gameObject().activeSelf());
    EXPECT_EQ(screen->total->text, "0");
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(StarsShown(), 1);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(screen->time->text, "325");
    EXPECT_EQ(screen->level->text, "500");
    EXPECT_EQ(screen->rewarde->text, "600");
    EXPECT_EQ(screen->totalCoins_C->text, "1425");
    EXPECT_EQ(city.manager->totalEnemiesKilled, 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(screen->buttons->activeSelf());
    world.AdvanceSeconds(2.3f);  // 4.1 s after opening
    EXPECT_EQ(Coins(), before) << "not credited before 4.25 s";
    // Brings the total to about 4.35 s, just past the credit at 4.25 s.
    world.AdvanceSeconds(0.25f);
    EXPECT_EQ(Coins() - before, 1425);
    EXPECT_EQ(Time::time(), pausedAt) << "scaled time never moved";
}

// Time coins never go below zero. An end of 0 after a start of 20, or of 10 after a start of 30,
// gives 0 time coins, so the failure credits nothing and the success only its 1100. A failure from
// 20 to 60 still earns 40 * 5 = 200.
TEST_F(LevelCompleteUITest, ResultAmountsForSuccessFailureAndMissingMissions) {
    struct Case {
        bool failed;
        float start, end;
        int credited;
        const char* level;
    };
    const Case cases[] = {
        {false, 0.0f, 0.0f, 1100, "500"},   // no mission registered
        {true, 20.0f, 60.0f, 200, "0"},     // 40 whole seconds of time coins only
        {true, 20.0f, 0.0f, 0, "0"},        // failed before any points were collected: never negative
        {false, 30.0f, 10.0f, 1100, "500"}, // an earlier mission's end: bonuses only
    };
    for (const Case& c : cases) {
        SetUpScreen(c.failed, c.start, c.end);
        // Read after SetUpScreen has opened the city again, so each row counts only its own
        // credit.
        const int before = Coins();
        panel->SetActive(true);
        // Runs past the 4.25 s credit, so the balance, stars and texts are final when checked.
        world.AdvanceSeconds(4.5f);
        SCOPED_TRACE(testing::Message() << (c.failed ? "failed " : "success ") << c.start << "-" << c.end);
        EXPECT_EQ(Coins() - before, c.credited);
        EXPECT_EQ(screen->totalCoins_C->text, std::to_string(c.credited));
        EXPECT_EQ(screen->level->text, c.level);
        EXPECT_EQ(screen->rewarde->text, c.failed ? "0" : "600");
        EXPECT_EQ(StarsShown(), c.failed ? 0 : 3);
        // The button is created active, so on failure the screen has to hide it.
        EXPECT_EQ(screen->nextButton->activeSelf(), !c.failed);
        if (c.failed) {
            EXPECT_EQ(screen->titleText->text, "LEVEL FAILED");
            EXPECT_EQ(screen->titleBG->text, "LEVEL FAILED");
        }
    }
}

// Opening the panel again with an unchanged outcome and times must not pay again, so three full
// showings still add 1425. Doubling is a separate payment of the same total, which makes 2850.
TEST_F(LevelCompleteUITest, ShowingTheSameResultAgainCreditsOnceAndDoublingPaysTheTotalAgain) {
    SetUpScreen(false, 10.0f, 75.9f);
    const int before = Coins();
    for (int shown = 0; shown < 3; ++shown) {
        panel->SetActive(true);
        // Each showing runs its full length, so a repeated credit would have had time to arrive.
        world.AdvanceSeconds(4.5f);
        panel->SetActive(false);
        world.StepFrames(1);
    }
    EXPECT_EQ(Coins() - before, 1425);

    screen->DoubleCoinsViedoClick();  // no rewarded video: nothing
    panel->SetActive(true);
    world.StepFrames(1);
    screen->DoubleTheCoins();
    // The doubled coins arrive about a second after the call: not yet at 0.9 s, paid by 1.1 s.
    world.AdvanceSeconds(0.9f);
    EXPECT_EQ(Coins() - before, 1425);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(Coins() - before, 2850);
    EXPECT_FALSE(screen->doubleCoinsPanel->activeSelf());
}

// The same screen object pays twice here because the result changed between showings. The failure
// gives 40 * 5 = 200; after the heal clears it, the success from 20 to 80 gives 60 * 5 + 1100 =
// 1400.
TEST_F(LevelCompleteUITest, ANewResultIsCreditedAgain) {
    SetUpScreen(true, 20.0f, 60.0f);
    const int before = Coins();
    panel->SetActive(true);
    world.AdvanceSeconds(4.5f);
    panel->SetActive(false);
    // Clears the failed flag, so the second showing counts as a success.
    city.manager->HealPlayer();
    city.manager->endingTime = 80.0f;
    panel->SetActive(true);
    world.AdvanceSeconds(4.5f);
    EXPECT_EQ(Coins() - before, 200 + 1400);
}

}  // namespace
