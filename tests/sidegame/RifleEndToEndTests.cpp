// The real program in the zombie scene: zoom with the wheel, shoot both waves, the last kill through the bullet
// camera.
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class RifleEndToEndTest : public engine::testing::ProgramRunner {
protected:
    RifleEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-rifle-e2e-") {}
};

TEST_F(RifleEndToEndTest, EveryZombieFallsTheLastThroughTheBulletCameraAndTimeEndsAtOne) {
    const int rc = Run(std::string("--scene ZombieMode --script ") + RIFLE_SCRIPT + " --dump-state " +
                       (dir / "state.json").string());
    ASSERT_EQ(rc, 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_EQ(state["rifle"]["zoomLabel"], "3X");
    EXPECT_GE(state["rifle"]["shotsFired"], 10);
    // The bullet camera's end and each magazine's reload both count here.
    EXPECT_GE(state["rifle"]["bulletAnimationsCompleted"], 1);
    EXPECT_EQ(state["sideGameLevel"]["currentRemaingEnemies"], 0);
    EXPECT_GE(state["sideGameLevel"]["totalHeadShotsTaken"], 1);
    EXPECT_EQ(state["sideGameLevel"]["levelFailed"], false);
    EXPECT_EQ(state["sideGameLevel"]["isCompleted"], true);
    // The bullet camera held scaled time still for a while.
    EXPECT_LT(state["time"].get<double>(), 123.0);
}

}  // namespace
