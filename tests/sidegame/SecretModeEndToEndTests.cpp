// The real program: the secret-mode count in free play, the zombie scene and the way back, and the side game's
// save file across launches.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/ThinCity.h"

namespace {

constexpr const char* kSaveName = "com.rooftop.gamedataFile.txt";

class SecretModeEndToEndTest : public engine::testing::ProgramRunner {
protected:
    SecretModeEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-secret-e2e-") {}

    nlohmann::json RunScript(const std::string& scene, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        const int rc = Run("--scene \"" + scene + "\" --script " + (dir / "script.txt").string() + " --dump-state " +
                           (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
};

// The count is the tuning record's (720 s as shipped, 30 s here on empty streets: the count is play time
// whatever the street life, and twelve minutes of the city under the sanitizers is too long a run). The
// hand-off then goes back to the city in the mode that was left.
TEST_F(SecretModeEndToEndTest, FreePlayUnlocksTheZombieModeAndTheHandOffReturnsInTheSameMode) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    city.SetTuning("timeBeforeUnlockingSecretMode", 30);
    const auto state = RunScript("OpenWorld 1",
                                 "0 wait-scene \"OpenWorld 1\"\n"
                                 "35 tap SecretModeCanvas/SecretModeHud/TakingToSecretMode/Play\n"
                                 "36 wait-scene ZombieMode\n"
                                 "1 tap ZombieCanvas/HandOffPanel/BackToCity\n"
                                 "2 wait-scene \"OpenWorld 1\"\n"
                                 "1 quit\n");
    ASSERT_FALSE(state.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_NE(out.find("[sidegame] loading the zombie mode"), std::string::npos) << out;
    EXPECT_NE(out.find("[sidegame] back to OpenWorld 1"), std::string::npos) << out;
    EXPECT_EQ(state["activeScene"], "OpenWorld 1");
    EXPECT_EQ(state["preferences"]["zombieModePlayed"]["value"], 1);
    EXPECT_EQ(state["secretMode"]["previousMode"], 1) << "free play is the open world";
    EXPECT_EQ(state["secretMode"]["currentGameMode"], 1);
    EXPECT_EQ(state["sniperSave"]["modes"], nlohmann::json::array({"mode_0"})) << "the save manager came along";
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / kSaveName));
}

TEST_F(SecretModeEndToEndTest, TheSaveFileSurvivesASecondLaunchAndADamagedOneIsSetAside) {
    auto first = RunScript("ZombieMode", "1 quit\n");
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["sniperSave"]["writes"], 1) << "a first launch makes the file";
    const std::string saved = Read(dir / "data" / kSaveName);
    ASSERT_FALSE(saved.empty());

    auto second = RunScript("ZombieMode", "1 quit\n");
    EXPECT_EQ(second["sniperSave"]["writes"], 0);
    EXPECT_EQ(Read(dir / "data" / kSaveName), saved);

    Write(dir / "data" / kSaveName, "not a save");
    auto third = RunScript("ZombieMode", "1 quit\n");
    EXPECT_EQ(third["sniperSave"]["writes"], 1) << "a fresh record is saved";
    EXPECT_EQ(Read(dir / "data" / (std::string(kSaveName) + ".bad")), "not a save");
    EXPECT_EQ(Read(dir / "data" / kSaveName), saved);
    EXPECT_NE(Read(dir / "out.txt").find("set aside"), std::string::npos);
}

}  // namespace
