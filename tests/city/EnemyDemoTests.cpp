// The real program playing the enemy demo from a script: a rocket into the three gangsters kills all three,
// each counted once and paid 100 coins, while the mech down the road lives on.
#include <fstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {


// Runs the same program twice on the same scene and compares the two state dumps. The first run
// quits almost at once and only records the coin balance; the second plays this script, in which
// every line starts with its time. The baseline has to come first, because the reward is checked
// as a difference and not as a fixed balance.
constexpr const char* kScript =
    "0 wait-scene EnemyDemo\n"
    "1 tap GameplayCanvas/WeaponButtons/NextWeapon\n"
    "1.1 tap GameplayCanvas/WeaponButtons/NextWeapon\n"
    "1.2 tap GameplayCanvas/WeaponButtons/NextWeapon\n"
    "1.3 tap GameplayCanvas/WeaponButtons/NextWeapon\n"
    "1.6 button Fire1 down\n"
    "2.0 button Fire1 up\n"
    "8.5 quit\n";

// A dump without the key reads as 0. The check comes first because operator[] on a const json
// object must not be given a missing key.
int Coins(const nlohmann::json& state) {
    const auto& prefs = state["preferences"];
    return prefs.contains("CurrentCoins") ? prefs["CurrentCoins"]["value"].get<int>() : 0;
}

class EnemyDemoEndToEndTest : public engine::testing::ProgramRunner {
protected:
    EnemyDemoEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-enemy-e2e-") {}
};

TEST_F(EnemyDemoEndToEndTest, ARocketIntoTheGangKillsAllThreeForThreeHundredCoins) {
    std::ofstream(dir / "before.txt") << "0 wait-scene EnemyDemo\n0.1 quit\n";
    ASSERT_EQ(Run("--scene EnemyDemo --script " + (dir / "before.txt").string() + " --dump-state " +
                  (dir / "before.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto before = nlohmann::json::parse(Read(dir / "before.json"), nullptr, false);
    // With exceptions turned off, parse returns a discarded value for malformed text, so this has
    // to be ruled out before indexing.
    ASSERT_FALSE(before.is_discarded());
    const int coins = Coins(before);

    std::ofstream(dir / "script.txt") << kScript;
    ASSERT_EQ(Run("--scene EnemyDemo --script " + (dir / "script.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["city"]["totalEnemiesKilled"], 3) << state["city"].dump();
    EXPECT_EQ(Coins(state), coins + 300);
    EXPECT_EQ(state["city"]["liveMechs"], 1);
}

}  // namespace
