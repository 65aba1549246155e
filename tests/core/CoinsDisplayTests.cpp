// The coins display: credits are stored at once, shown with a count-up on real time, and announced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HudPanelHandler.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UpdateAllHudsOnCoinsUpdated.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/core/MenuTestKit.h"
#include "tests/core/SoundTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::PlayerPrefs;

// Starts from a stored balance of 1000, written before the display is created because the display
// reads it when it is enabled. A sound manager is made first as well, so the tests can tell
// whether the counter sound plays.
class CoinsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetInt(TQConstants::COINS_PREF, 1000);
        sound = soundtest::MakeSoundManager();
        text = menutest::TextObject("CoinsValue");
        hud = menutest::Wired<HudPanelHandler>("Coins", [this](HudPanelHandler& h) { h.coinText = text; });
        announcements = HudPanelHandler::coinsRefreshedEvent.Subscribe([this](int c) { announced.push_back(c); });
    }
    int Shown() const { return std::stoi(text->text); }
    bool CounterPlaying() const { return sound->coinCounterSource && sound->coinCounterSource->isPlaying(); }
    // The shown number once a frame for `seconds`.
    std::vector<int> Trace(float seconds) {
        std::vector<int> shown;
        // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.51 s is 30.6
        // frames and gives 31.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            shown.push_back(Shown());
        }
        return shown;
    }

    engine::testing::World world;
    SoundManager* sound = nullptr;
    engine::ui::Text* text = nullptr;
    HudPanelHandler* hud = nullptr;
    std::vector<int> announced;
    // Declared last and therefore destroyed first, so the callback is gone before the vector it
    // writes to.
    engine::Subscription announcements;
};

TEST_F(CoinsDisplayTest, ShowsTheStoredBalanceWhenEnabledWithoutAnnouncingIt) {
    EXPECT_EQ(text->text, "1000");
    EXPECT_TRUE(announced.empty());
}

// The count-up runs on real time, so it must look the same at full speed and while paused.
class CoinsCountUpTest : public CoinsDisplayTest, public ::testing::WithParamInterface<float> {};

TEST_P(CoinsCountUpTest, ACreditIsStoredAtOnceAndCountedUpWithinItsDuration) {
    // At a scale of 0 anything driven by game time would stand still, so the paused run passes
    // only if the count-up uses real time.
    engine::Time::SetTimeScale(GetParam());
    hud->refreshView(500, true);
    EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::COINS_PREF), 1500);
    EXPECT_EQ(announced, std::vector<int>{1500});
    // The stored balance is already 1500 while the text still reads 1000: the display starts to
    // move only in the frames that follow.
    EXPECT_EQ(Shown(), 1000);

    world.StepFrames(1);
    EXPECT_TRUE(CounterPlaying());
    // One frame has already been stepped, so a trace over the whole duration must include the end
    // of the count-up, with the exact total shown and the sound stopped.
    const std::vector<int> shown = Trace(hud->duration);
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 1000);
    EXPECT_LT(shown.front(), 1500);
    int steps = 0;
    // The number may stand still for a frame but must never fall, and it has to change at least
    // five times on its way.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
        if (shown[i] != shown[i - 1]) ++steps;
    }
    EXPECT_GE(steps, 5) << "a count-up, not a jump";
    EXPECT_EQ(shown.back(), 1500);
    EXPECT_FALSE(CounterPlaying());
    EXPECT_FALSE(hud->canLerpScore);

    // The balance is read back after a restart, so it must have reached storage and not just
    // memory.
    world.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::COINS_PREF), 1500) << "saved before the count-up";
}

// The parameter is the time scale; the generator turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(AtFullSpeedAndPaused, CoinsCountUpTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& p) { return std::string(p.param > 0.0f ? "FullSpeed" : "Paused"); });

TEST_F(CoinsDisplayTest, SmallCreditsAndSpendsSnapAtOnceWithoutTheCounterSound) {
    struct Case {
        int addition;
        int expected;
    };
    // Follows what storage should hold: 1000 + 3 = 1003, then 803, 808 and finally 0, so spending
    // the whole balance is covered too.
    int balance = 1000;
    for (const Case& c : {Case{3, 1003}, Case{-200, 803}, Case{5, 808}, Case{-808, 0}}) {
        hud->refreshView(c.addition, true);
        balance += c.addition;
        EXPECT_EQ(Shown(), c.expected) << "addition " << c.addition;
        // Two more frames make sure that no count-up starts late and moves the number away from
        // the total.
        world.StepFrames(2);
        EXPECT_EQ(Shown(), c.expected) << "addition " << c.addition;
        EXPECT_FALSE(CounterPlaying()) << "addition " << c.addition;
        EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::COINS_PREF), balance);
    }
}

TEST_F(CoinsDisplayTest, ASecondCreditDuringACountUpJumpsToTheFirstTotalAndCountsOn) {
    hud->refreshView(500, true);
    world.StepFrames(3);
    ASSERT_LT(Shown(), 1500);
    // Arrives while the text is still below 1500. The new total builds on the stored 1500 and not
    // on the number shown, which gives 1600, and the display must skip the rest of the first count
    // in the next frame.
    hud->refreshView(100, true);
    EXPECT_EQ(PlayerPrefs::GetInt(TQConstants::COINS_PREF), 1600);
    world.StepFrames(1);
    EXPECT_GE(Shown(), 1500);
    world.AdvanceSeconds(hud->duration);
    EXPECT_EQ(Shown(), 1600);
    EXPECT_EQ(announced, (std::vector<int>{1500, 1600}));
}

TEST_F(CoinsDisplayTest, HardRefreshShowsTheStoredBalanceAndAnnouncesIt) {
    // Changes the balance behind the display's back, so the new number can only appear if
    // hardRefresh reads storage again.
    PlayerPrefs::SetInt(TQConstants::COINS_PREF, 4321);
    hud->hardRefresh();
    EXPECT_EQ(text->text, "4321");
    EXPECT_EQ(announced, std::vector<int>{4321});
}

TEST_F(CoinsDisplayTest, EveryCoinsTextFollowsTheBalanceWhileEnabled) {
    engine::ui::Text* a = menutest::TextObject("A");
    engine::ui::Text* b = menutest::TextObject("B");
    auto* all = menutest::Wired<UpdateAllHudsOnCoinsUpdated>("AllCoins", [&](UpdateAllHudsOnCoinsUpdated& u) {
        // The empty entry sits in the middle on purpose: `b` is still updated, so a null is
        // skipped and does not end the pass.
        u.coinsTextList = {a, nullptr, b};
    });
    EXPECT_EQ(a->text, "1000");
    EXPECT_EQ(b->text, "1000");
    hud->refreshView(250, true);
    EXPECT_EQ(a->text, "1250");
    EXPECT_EQ(b->text, "1250");
    // Once disabled, the component leaves its texts alone: the balance drops to 1200 while `a`
    // keeps 1250.
    all->SetEnabled(false);
    hud->refreshView(-50, true);
    EXPECT_EQ(a->text, "1250");
}

}  // namespace
