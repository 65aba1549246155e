// The real program, headless: walking over the city's first coin pays one coin amount into the saved balance,
// and in "ViewDemo" a "Fire1" press cloaks the character while the circular reveal opens to the whole screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class PickupEndToEndTest : public engine::testing::ProgramRunner {
protected:
    PickupEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-pickups-e2e-") {}

    nlohmann::json RunScene(const std::string& scene, const std::string& seconds, const std::string& script) {
        Write(dir / "script.txt", script);
        const int rc = Run("--scene \"" + scene + "\" --seconds " + seconds + " --script " +
                           (dir / "script.txt").string() + " --dump-state " + (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
};

TEST_F(PickupEndToEndTest, WalkingOverTheFirstCoinInTheCityPaysOneAmountAfterItsText) {
    // The first coin lies 5 m ahead of the start; two seconds of walking pass it and stop short of the others.
    const auto state = RunScene("OpenWorld 1", "8", "1 axis Vertical 1\n3 axis Vertical 0\n");
    ASSERT_FALSE(state.is_discarded());
    const auto& prefs = state["preferences"];
    ASSERT_TRUE(prefs.contains("CurrentCoins")) << prefs.dump(2);
    const int coins = prefs["CurrentCoins"]["value"];
    EXPECT_GE(coins, 100);
    EXPECT_LE(coins, 300);
}

TEST_F(PickupEndToEndTest, ViewDemoCloaksOnFireOneAndTheRevealEndsOpen) {
    const auto state = RunScene("ViewDemo", "6", "1 button Fire1 down\n1.1 button Fire1 up\n");
    ASSERT_FALSE(state.is_discarded());
    const auto& view = state["view"];
    ASSERT_TRUE(view.is_object()) << state.dump(2);
    EXPECT_NEAR(view["fadeRadius"].get<double>(), 1.2, 1e-5);
    EXPECT_NEAR(view["fadeSentRadius"].get<double>(), 1.2, 1e-5) << "the material has the final radius";
    EXPECT_TRUE(view["cloaked"].get<bool>());
    EXPECT_TRUE(view["cloakedModelShown"].get<bool>());
    EXPECT_NEAR(view["tint"].get<double>(), 0.49, 1e-3);
}

}  // namespace
