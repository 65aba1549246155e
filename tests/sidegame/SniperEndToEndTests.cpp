// The real program through the sniper module's own menu: a first mission played to its end, a gun bought with
// its coins on the next launch, and that gun still owned and selected on the one after.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

// The launches of one test share the runner's directory, which is how coins and guns saved by one
// run reach the next.
class SniperEndToEndTest : public engine::testing::ProgramRunner {
protected:
    SniperEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-sniper-e2e-") {}

    // Plays one script from the sniper menu and returns the state dumped at the end. A tap that
    // found no target is reported in the output and fails the test even if the exit code is 0. The
    // parse does not throw on bad JSON but returns a discarded value, so callers must check
    // is_discarded() before reading fields.
    nlohmann::json Launch(const char* script) {
        const int rc = Run(std::string("--scene SniperMenu --script ") + script + " --dump-state " +
                           (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        const std::string out = Read(dir / "out.txt");
        EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
};

TEST_F(SniperEndToEndTest, AMissionsCoinsBuyAGunThatStaysOwnedAndSelected) {
    const auto first = Launch(SNIPER_MISSION_SCRIPT);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["activeScene"], "GamePlay");
    const auto& level = first["sideGameLevel"];
    EXPECT_EQ(level["isCompleted"], true);
    EXPECT_EQ(level["levelFailed"], false);
    EXPECT_EQ(level["currentRemaingEnemies"], 0);
    EXPECT_EQ(level["totalEnemies"], 5);
    const auto& cut = first["missionCutScene"];
    EXPECT_EQ(cut["starts"], 1);
    EXPECT_EQ(cut["ends"], 1);
    ASSERT_EQ(cut["gunmen"].size(), 1u);
    EXPECT_EQ(cut["gunmen"][0]["dead"], true) << "the gunman fell before his first hostage";
    // The exact reward is not fixed here, only that it covers the price; later launches are
    // compared with this amount.
    const int coins = first["preferences"]["coins"]["value"];
    EXPECT_GE(coins, 500) << "enough for the second gun";
    EXPECT_NE(Read(dir / "out.txt").find("[sidegame] level complete pays"), std::string::npos);

    const auto second = Launch(SNIPER_BUY_SCRIPT);
    ASSERT_FALSE(second.is_discarded());
    // The gun costs 500, so a mission paying 800, say, would leave 300.
    EXPECT_EQ(second["preferences"]["coins"]["value"], coins - 500);
    EXPECT_TRUE(second["sniperSave"]["gunsModels"].contains("gun_1"));
    EXPECT_EQ(second["sniperSave"]["selectedGun"], 1);

    const auto third = Launch(SNIPER_OWNED_SCRIPT);
    ASSERT_FALSE(third.is_discarded());
    EXPECT_TRUE(third["sniperSave"]["gunsModels"].contains("gun_1"));
    EXPECT_EQ(third["sniperSave"]["selectedGun"], 1);
    // The same balance as after the purchase: launching again neither charges a second time nor
    // gives the coins back.
    EXPECT_EQ(third["preferences"]["coins"]["value"], coins - 500);
}

}  // namespace
