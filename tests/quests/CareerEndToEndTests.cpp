// The real program from the menu into career level 1 with the tutorial done: on the first play the
// weapon-equip call, its quest and the level-complete screen; once that quest is done, "MEET THE AGENT", the
// walk into the mission giver's trigger, the conversation, the mission started on foot at the marker and the
// level-complete screen. The two plays are separate cases so that CTest runs them side by side.
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/ThinCity.h"

namespace {

class CareerEndToEndTest : public engine::testing::ProgramRunner {
protected:
    CareerEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-career-e2e-") {}

    nlohmann::json RunFromMenu(const std::string& city) {
        Write(dir / "script.txt", std::string(kToLevelOne) + city);
        const int rc = Run("--seconds 120 --script " + (dir / "script.txt").string() + " --dump-state " + (dir / "state.json").string());
        EXPECT_EQ(rc, 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
    static int Pref(const nlohmann::json& state, const char* key) {
        const auto& prefs = state["preferences"];
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }

    // The menu's taps into career level 1 (the tutorial is done, so the city comes straight after).
    static constexpr const char* kToLevelOne =
        "8 tap MenuCanvas/Panels/MainMenuPanel/PlayButton\n"
        "9 tap MenuCanvas/PermanentUI/ModeSelection/CareerButton\n"
        "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n"
        "13.5 tap MenuCanvas/PermanentUI/LevelSelection/Viewport/Content/Level1\n"
        "14 tap MenuCanvas/PermanentUI/LevelSelection/PlayButton\n"
        "14.5 wait-scene \"OpenWorld 1\"\n";
};

constexpr const char* kDialogue = "QuestCanvas/CareerCallAndDialogue/Dialogue/Continue";

TEST_F(CareerEndToEndTest, TheFirstPlayBringsTheWeaponEquipCall) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt("TutorialDone", 1);
    engine::PlayerPrefs::Close();

    // The call rings 7 s in after the scene's 10 s countdown; each giver line holds the continue button for its
    // voice; the marker stands 7 m ahead.
    const std::string first = std::string("18 tap QuestCanvas/CareerCallAndDialogue/CallPanel/Answer\n") +
                              "23 tap " + kDialogue + "\n27 tap " + kDialogue + "\n33 tap " + kDialogue + "\n" +
                              "34 axis Vertical 1\n35.2 axis Vertical 0\n40 quit\n";
    auto weapon = RunFromMenu(first);
    ASSERT_FALSE(weapon.is_discarded()) << Read(dir / "out.txt");
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(weapon["activeScene"], "OpenWorld 1");
    EXPECT_EQ(Pref(weapon, "IsWeaponEquipQuestComplete"), 1) << out;
    EXPECT_TRUE(weapon["career"]["levelCompleteShown"].get<bool>()) << weapon["career"].dump();
    EXPECT_EQ(Pref(weapon, "CurrentLevel"), 0) << "the weapon-equip quest does not advance the career";
}

TEST_F(CareerEndToEndTest, OnceTheWeaponEquipQuestIsDoneThePlayBringsTheMissionGiver) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    // Where the first play leaves the folder.
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt("TutorialDone", 1);
    engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    engine::PlayerPrefs::Close();

    // "MEET THE AGENT" 7 s in; the hero starts facing the giver with its trigger 4 m ahead; the four lines of
    // the conversation; the line after it; then the marker 10 m on past the giver.
    const std::string second = std::string("8 tap ") + kDialogue + "\n" +
                               "8.5 axis Vertical 1\n9.5 axis Vertical 0\n" + "24 tap " + kDialogue + "\n" +
                               "24.5 axis Vertical 1\n28.5 axis Vertical 0\n34 quit\n";
    auto mission = RunFromMenu(second);
    ASSERT_FALSE(mission.is_discarded()) << Read(dir / "out.txt");
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(mission["missions"]["currentMission"], "MissionGiver 0");
    EXPECT_EQ(mission["missions"]["nextSpeaker"], "PLAYER") << "four lines were spoken";
    EXPECT_NE(out.find("[quests] message \"Start:Mission\""), std::string::npos) << out;
    EXPECT_TRUE(mission["career"]["questCompleted"].get<bool>()) << mission["career"].dump();
    EXPECT_TRUE(mission["career"]["levelCompleteShown"].get<bool>());
    EXPECT_EQ(mission["career"]["heading"], "MEET THE CONTACT");
}

}  // namespace
