// The real program in "HelpersDemo" for 30 s: the signal head is back on red in its second cycle, the loop
// walker has moved along its path and the single-point walker stands on its point.
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class HelpersDemoEndToEndTest : public engine::testing::ProgramRunner {
protected:
    HelpersDemoEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-helpers-e2e-") {}
};

TEST_F(HelpersDemoEndToEndTest, SignalOnRedAndWalkersMovedAfterThirtySeconds) {
    const int rc = Run("--scene HelpersDemo --seconds 30 --dump-state " + (dir / "state.json").string());
    ASSERT_EQ(rc, 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_TRUE(state.contains("helpers")) << state.dump();
    const auto& helpers = state["helpers"];
    EXPECT_EQ(helpers["signal"], "red");
    ASSERT_EQ(helpers["walkers"].size(), 2u);
    for (const auto& walker : helpers["walkers"]) {
        EXPECT_GT(walker["moved"].get<double>(), 1.0) << walker.dump();
        if (walker["name"] == "LoopWalker") {
            EXPECT_EQ(walker["points"], 4);
        }
        if (walker["name"] == "SinglePointWalker") {
            EXPECT_EQ(walker["currentNode"], 0);
            EXPECT_NEAR(walker["position"][0].get<double>(), 8.0, 0.31);
        }
    }
}

// The radio panel on the vehicle HUD shows while the hero drives, with the tracks of assets/city/radio.json.
TEST_F(HelpersDemoEndToEndTest, RadioPanelShowsWhileDriving) {
    std::ofstream(dir / "script.txt") << "0 wait-scene CarDemo\n0.5 axis Vertical 1\n2.4 axis Vertical 0\n"
                                         "3.2 tap VehicleHud/GetInCar\n7.5 axis Vertical 1\n9 quit\n";
    const int rc = Run("--scene CarDemo --script " + (dir / "script.txt").string() + " --dump-state " +
                       (dir / "state.json").string());
    ASSERT_EQ(rc, 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_TRUE(state.contains("radio")) << state.dump();
    EXPECT_TRUE(state["radio"]["panelShown"].get<bool>());
    EXPECT_TRUE(state["radio"]["playing"].get<bool>());
    EXPECT_EQ(state["radio"]["tracks"], 4);
}

}  // namespace
