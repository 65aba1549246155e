// Runs the real program headless and reads what it leaves behind.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class EndToEndTest : public engine::testing::ProgramRunner {
protected:
    EndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-e2e-") {}
};

TEST_F(EndToEndTest, RunsForItsSecondsAndDumpsState) {
    ASSERT_EQ(Run("--seconds 2 --dump-state " + (dir / "state.json").string()), 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_FALSE(state["activeScene"].get<std::string>().empty());
    EXPECT_EQ(state["frameCount"], 120);
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0);
    EXPECT_TRUE(state["preferences"].is_object());
    EXPECT_TRUE(state["persistentObjects"].is_array());
}

TEST_F(EndToEndTest, ScriptQuitEndsTheRunAtItsTime) {
    Write(dir / "script.txt", "# quit after half a second\n0.5 quit\n");
    ASSERT_EQ(Run("--seconds 10 --script " + (dir / "script.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 0.05);
}

TEST_F(EndToEndTest, BadScriptLineExitsTwoWithItsLineNumber) {
    Write(dir / "script.txt", "0.5 axis Horizontal 1\n1 jump\n");
    EXPECT_EQ(Run("--seconds 1 --script " + (dir / "script.txt").string()), 2);
    EXPECT_NE(Read(dir / "out.txt").find("script.txt:2:"), std::string::npos) << Read(dir / "out.txt");
}

// Script times are unscaled, so the pause menu (time scale 0) can be tapped, and wait-scene spares a guessed load time.
TEST_F(EndToEndTest, ScriptPausesTheCityAndResumesIt) {
    const std::string pause = "0 wait-scene \"OpenWorld 1\"\n1 tap GameplayCanvas/PauseButton\n";
    struct Case {
        std::string script;
        double timeScale;
    };
    const Case cases[] = {{pause, 0.0}, {pause + "2 tap HUD/Pause/Resume\n", 1.0}};
    for (const auto& c : cases) {
        Write(dir / "script.txt", c.script);
        ASSERT_EQ(Run("--scene \"OpenWorld 1\" --seconds 4 --script " + (dir / "script.txt").string() +
                      " --dump-state " + (dir / "state.json").string()),
                  0)
            << Read(dir / "out.txt");
        const auto state = nlohmann::json::parse(Read(dir / "state.json"));
        EXPECT_EQ(state["activeScene"], "OpenWorld 1");
        EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), c.timeScale) << c.script;
        if (c.timeScale == 0.0) {
            EXPECT_LT(state["time"].get<double>(), 2.0) << "game time stood still while paused";
        }
    }
}

TEST_F(EndToEndTest, ScriptNamingAButtonNothingReadsExitsTwo) {
    Write(dir / "script.txt", "0.1 button Jump down\n0.2 button NoSuchButton down\n");
    EXPECT_EQ(Run("--seconds 2 --script " + (dir / "script.txt").string()), 2);
    EXPECT_NE(Read(dir / "out.txt").find("script.txt:2: no button named 'NoSuchButton'"), std::string::npos)
        << Read(dir / "out.txt");
}

TEST_F(EndToEndTest, UnknownSceneIsAnError) {
    EXPECT_EQ(Run("--scene Nowhere --frames 1"), 2);
    EXPECT_NE(Read(dir / "out.txt").find("no scene named 'Nowhere'"), std::string::npos);
}

}  // namespace
