// The real program in the city, free play: from a fresh data folder the first call is answered, its lines
// tapped through, and the hero walks into the quest location and is paid; from a folder where that quest is
// done, quest 0 is played. The two are separate cases so that CTest runs them side by side.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/ThinCity.h"

namespace {

class QuestEndToEndTest : public engine::testing::ProgramRunner {
protected:
    QuestEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-quests-e2e-") {}

    nlohmann::json RunCity(const std::string& script) {
        Write(dir / "script.txt", script);
        const int rc = Run("--scene \"OpenWorld 1\" --script " + (dir / "script.txt").string() + " --dump-state " +
                           (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
    static int Pref(const nlohmann::json& state, const char* key) {
        const auto& prefs = state["preferences"];
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }
};

// The call rings 6 s in, after the countdown (3 s here, 15 s as shipped); two giver lines, then the line after
// the opening; each line's continue button waits for the narration (1 s and the giver's clip of up to 3 s).
constexpr const char* kAnswer =
    "0 wait-scene \"OpenWorld 1\"\n"
    "11 tap QuestCanvas/QuestCallAndDialogue/CallPanel/Answer\n"
    "16 tap QuestCanvas/QuestCallAndDialogue/Dialogue/Continue\n"
    "20 tap QuestCanvas/QuestCallAndDialogue/Dialogue/Continue\n"
    "26 tap QuestCanvas/QuestCallAndDialogue/Dialogue/Continue\n";

TEST_F(QuestEndToEndTest, TheWeaponEquipQuestPaysItsRewardFromAFreshFolder) {
    // The walks are timed on empty streets: a car or a gang member in the way would turn them into other walks.
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    city.SetTuning("waitBeforeNextQuest", 3);
    // The weapon-equip marker stands 7 m ahead of the start; its reward of 500 coins lands 6 s after the
    // completion, once the floating "+500" has shown.
    auto first = RunCity(std::string(kAnswer) + "27 axis Vertical 1\n28.2 axis Vertical 0\n41 quit\n");
    ASSERT_FALSE(first.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(Pref(first, "IsWeaponEquipQuestComplete"), 1) << out;
    EXPECT_EQ(Pref(first, "CurrentQuestIndex"), 0);
    EXPECT_EQ(Pref(first, "CurrentCoins"), 500) << "a fresh folder starts with none";
    EXPECT_NE(out.find("Level 1complete"), std::string::npos);
}

TEST_F(QuestEndToEndTest, AfterTheWeaponEquipQuestQuestZeroAdvancesTheSavedIndex) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    city.SetTuning("waitBeforeNextQuest", 3);
    // Where the case above leaves the folder.
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    engine::PlayerPrefs::SetInt("CurrentCoins", 500);
    engine::PlayerPrefs::Close();

    // Quest 0: the warehouse, 120 m down the street and across it. The hero was turned toward the route's first
    // corner when it was first drawn: a short steer puts him straight down the street, then left across it.
    auto second = RunCity(std::string(kAnswer) +
                          "27 axis Horizontal 1\n27.3 axis Horizontal 0\n28 axis Vertical 1\n63 axis Vertical 0\n"
                          "63.2 axis Horizontal -1\n64 axis Horizontal 0\n64 axis Vertical 1\n71 axis Vertical 0\n"
                          "79 quit\n");
    ASSERT_FALSE(second.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(Pref(second, "CurrentQuestIndex"), 1) << out;
    EXPECT_EQ(second["quests"]["heading"], "REACH THE WAREHOUSE");
    EXPECT_TRUE(second["quests"]["questCompleted"].get<bool>());
    EXPECT_DOUBLE_EQ(second["timeScale"].get<double>(), 1.0);
}

}  // namespace
