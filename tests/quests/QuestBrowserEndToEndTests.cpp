// The real program in the city with the weapon-equip quest and the map lesson done and the first quest behind
// the player: the hero walks into the giver by the start, starts the quest the giver offers from its pop-up,
// completes it, and the chapters' record shows that quest complete and the next chapter's first quest active.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/ProgramRunner.h"
#include "tests/engine/testing/ThinCity.h"

namespace {

class QuestBrowserEndToEndTest : public engine::testing::ProgramRunner {
protected:
    QuestBrowserEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-browser-e2e-") {}
};

TEST_F(QuestBrowserEndToEndTest, AGiverStartsItsQuestAndTheChaptersRecordMovesOn) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    // The offered quest (the tower, quest 2) ends at the marker 7 m ahead of the start instead of up the tower,
    // so the run stays short; its opening views and its giver's lines are left out for the same reason.
    Write(dir / "assets" / "quests" / "tower_watch.json",
          R"({"id": "tower_watch", "spawner": "QuestSpawner1", "steps": [{"exit": {"location": "WeaponEquipPoint"}}]})");
    {
        std::ifstream in(dir / "assets" / "quests" / "openworld.json");
        nlohmann::json quests = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(quests.is_object());
        for (auto& quest : quests["quests"]) {
            quest["template"].erase("cutscene");
            quest["lines"] = nlohmann::json::array();
        }
        Write(dir / "assets" / "quests" / "openworld.json", quests.dump());
    }
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    engine::PlayerPrefs::SetInt("IsQuestMapTutorialComplete", 1);
    engine::PlayerPrefs::SetInt("CurrentQuestIndex", 1);
    engine::PlayerPrefs::SetString(
        "CHAPTERS_DATA",
        R"({"currentChapterIndex":0,"chapterUnlockedList":[true,false],"questStatusData":[{"questStatusList":[2,1]},{"questStatusList":[0]}]})");
    engine::PlayerPrefs::Close();

    // The giver's trigger is 2.5 m ahead; starting puts the hero back at the start, turned toward the route:
    // a short steer left faces him to the marker 7 m ahead again.
    Write(dir / "script.txt",
          "0 wait-scene \"OpenWorld 1\"\n"
          "1 axis Vertical 1\n1.8 axis Vertical 0\n"
          "3 tap QuestCanvas/QuestStartPopup/Popup/Start\n"
          "8 axis Horizontal -1\n8.3 axis Horizontal 0\n8.5 axis Vertical 1\n10.1 axis Vertical 0\n"
          "14 quit\n");
    const int rc = Run("--scene \"OpenWorld 1\" --script " +
                       (dir / "script.txt").string() + " --dump-state " + (dir / "state.json").string());
    const std::string out = Read(dir / "out.txt");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    const nlohmann::json state = nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    const auto& prefs = state["preferences"];
    ASSERT_TRUE(prefs.contains("CHAPTERS_DATA")) << out;
    EXPECT_EQ(prefs["CHAPTERS_DATA"]["value"],
              R"({"currentChapterIndex":1,"chapterUnlockedList":[true,true],"questStatusData":[{"questStatusList":[2,2]},{"questStatusList":[1]}]})")
        << out;
    EXPECT_EQ(prefs["CurrentQuestIndex"]["value"], 2);
    EXPECT_EQ(state["chapters"]["currentChapterIndex"], 1);
}

}  // namespace
