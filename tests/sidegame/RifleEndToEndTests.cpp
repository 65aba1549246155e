// The real program in the zombie scene: zoom with the wheel, two kills, the last one through the bullet camera.
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class RifleEndToEndTest : public engine::testing::ProgramRunner {
protected:
    RifleEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-rifle-e2e-") {}
};

TEST_F(RifleEndToEndTest, ThreeZombiesFallTheLastThroughTheBulletCameraAndTimeEndsAtOne) {
    const int rc = Run(std::string("--scene ZombieMode --script ") + RIFLE_SCRIPT + " --dump-state " +
                       (dir / "state.json").string());
    ASSERT_EQ(rc, 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_EQ(state["rifle"]["zoomLabel"], "3X");
    EXPECT_EQ(state["rifle"]["shotsFired"], 3);
    EXPECT_EQ(state["rifle"]["bulletAnimationsCompleted"], 1);
    EXPECT_EQ(state["sideGameLevel"]["currentRemaingEnemies"], 0);
    EXPECT_EQ(state["sideGameLevel"]["totalHeadShotsTaken"], 3);
    EXPECT_EQ(state["sideGameLevel"]["levelFailed"], false);
    // The bullet camera held scaled time still for a while.
    EXPECT_LT(state["time"].get<double>(), 17.0);
}

}  // namespace
