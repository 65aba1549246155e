// The real program: from the main menu through the zombie mode's briefing, tutorial and both waves to the
// level-complete panel, the doubled coins and back to the menu.
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/ProgramRunner.h"

namespace {

class ZombieModeEndToEndTest : public engine::testing::ProgramRunner {
protected:
    ZombieModeEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-zombie-e2e-") {}
};

TEST_F(ZombieModeEndToEndTest, TheTutorialAndBothWavesEndOnTheResultPanelAndTheCoinsAreKept) {
    // A player who has already met the secret mode: the menu's zombie button is open.
    std::filesystem::create_directories(dir / "data");
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt(TQConstants::zombieModePlayed, 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    const int rc = Run(std::string("--script ") + ZOMBIE_SCRIPT + " --dump-state " +
                       (dir / "state.json").string());
    const std::string out = Read(dir / "out.txt");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["activeScene"], "MainMenu");
    EXPECT_EQ(state["timeScale"], 1.0);
    const auto& prefs = state["preferences"];
    EXPECT_EQ(prefs[TQConstants::SNIPER_TUTORIAL_COMPLETE]["value"], 1);
    // 100 for the mission, 100 a head shot and 50 a body shot over 10 kills, then twice that once more.
    ASSERT_TRUE(prefs.contains("coins")) << prefs.dump();
    const int coins = prefs["coins"]["value"];
    EXPECT_GE(coins, 3 * (100 + 10 * 50));
    EXPECT_LE(coins, 3 * (100 + 10 * 100));
    EXPECT_EQ(coins % 3, 0) << "the level's earning and twice it";
}

}  // namespace
