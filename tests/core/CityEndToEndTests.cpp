// The real program in the city: free play, the ad break after the tuning's wait of counted play (200 s as
// shipped, 12 s in these runs), and play going on after it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/ThinCity.h"

namespace {

constexpr int kAdWait = 12;

class CityEndToEndTest : public engine::testing::ProgramRunner {
protected:
    CityEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-city-e2e-") {}

    nlohmann::json RunCity(const std::string& seconds, const std::string& script) {
        return RunFrom("--scene \"OpenWorld 1\" ", seconds, script);
    }
    // From the first scene of the game unless `start` names one.
    // On empty streets and a short wait: the break counts play time whatever the street life, which only slows
    // these runs.
    nlohmann::json RunFrom(const std::string& start, const std::string& seconds, const std::string& script) {
        const engine::testing::ThinCity city(dir, 0, 0, 0);
        city.SetTuning("waitBeforeShowingAdInSeconds", kAdWait);
        std::ofstream(dir / "script.txt") << script;
        const int rc = Run(start + "--seconds " + seconds + " --script " + (dir / "script.txt").string() +
                           " --dump-state " + (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
};

// Free play is "SelectedMode" 0, the default of a fresh install; the player walks about meanwhile.
constexpr const char* kWalkScript =
    "1 axis Vertical 1\n60 axis Vertical 0\n61 axis Horizontal 1\n120 axis Horizontal 0\n";

TEST_F(CityEndToEndTest, FreePlayFromTheMenuRaisesTheAdBreakAfterItsWaitAndPlayGoesOn) {
    // The splash hands over to the menu well before 8 s; the city starts about a second after START.
    const std::string script = std::string("8 tap MenuCanvas/Panels/MainMenuPanel/PlayButton\n"
                                           "9 tap MenuCanvas/PermanentUI/ModeSelection/FreePlayButton\n"
                                           "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n") +
                               "14 axis Vertical 1\n28 axis Vertical 0\n";
    const auto state = RunFrom("", "33", script);
    ASSERT_FALSE(state.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(state["activeScene"], "OpenWorld 1") << out;
    EXPECT_EQ(state["preferences"]["SelectedMode"]["value"], 0);
    EXPECT_NE(out.find("[city] ad break 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("[city] ad break 2"), std::string::npos);
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0) << "the break ended and play resumed";
    EXPECT_NEAR(state["time"].get<double>(), 30.0, 0.1) << "3 s of the run were the paused break";
}

TEST_F(CityEndToEndTest, TheWaitOfFreePlayRaisesThePausingAdBreak) {
    const auto state = RunCity(std::to_string(kAdWait + 1), kWalkScript);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["activeScene"], "OpenWorld 1");
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 0.0) << "paused by the break";
    EXPECT_NEAR(state["time"].get<double>(), kAdWait, 0.1);
    const std::string out = Read(dir / "out.txt");
    EXPECT_NE(out.find("[city] ad break 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("[city] ad break 2"), std::string::npos);
}

TEST_F(CityEndToEndTest, WithoutAnAdLayerTheBreakEndsAfterItsCountdownAndPlayGoesOn) {
    // Without an ad layer the break closes itself after its 3 s countdown (real time); game time then
    // goes on from where it stopped.
    const auto state = RunCity(std::to_string(kAdWait + 6), kWalkScript);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0);
    EXPECT_NEAR(state["time"].get<double>(), kAdWait + 3, 0.1) << "3 s of the run were the paused break";
    const std::string out = Read(dir / "out.txt");
    EXPECT_NE(out.find("[city] ad break 1"), std::string::npos) << out;
}

TEST_F(CityEndToEndTest, TappingTheAdBreakCloseButtonResumesPlayAtOnce) {
    // Script times are game time, which the break holds: taps spread over the moment the break opens land in
    // the frame it opens (earlier ones find nothing to tap, later ones run after play resumed).
    std::string script = kWalkScript;
    for (int i = 0; i <= 15; ++i)
        script += std::to_string(kAdWait - 0.05 + 0.01 * i) + " tap AdBreak/Panel/Close\n";
    const auto state = RunCity(std::to_string(kAdWait + 3), script);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0);
    EXPECT_NEAR(state["time"].get<double>(), kAdWait + 3, 0.1) << "no countdown pause: the tap closed the break";
    const std::string out = Read(dir / "out.txt");
    EXPECT_NE(out.find("[city] ad break 1"), std::string::npos) << out;
}

}  // namespace
