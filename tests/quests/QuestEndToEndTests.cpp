// The real program in the city, free play: from a fresh data folder the first call is answered, its lines
// tapped through, the hero walks into the quest location, is taught the shop through its guided buttons (in
// the paused shop) and the mini tutorials, and is paid; from a folder where that quest is done, quest 0 is
// played, after which the bridge to the map lesson opens its dialogue. The two are separate cases so that CTest
// runs them side by side.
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

// The shop lesson's guided buttons, over the HUD and the paused shop.
constexpr const char* kShopLesson =
    "29 tap LessonCanvas/ShopGuide\n"
    "30 tap TaviroShop/ShopScreen/RIFLE/LessonGuide\n"
    "31 tap TaviroShop/ShopScreen/RIFLE/LessonItemGuide\n"
    "32 tap TaviroShop/ShopScreen/LessonBuyGuide\n"
    "34 tap TaviroShop/ShopScreen/LessonContinueGuide\n";

TEST_F(QuestEndToEndTest, TheWeaponEquipQuestPaysItsRewardFromAFreshFolder) {
    // The walks are timed on empty streets: a car or a gang member in the way would turn them into other walks.
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    city.SetTuning("waitBeforeNextQuest", 3);
    // The weapon-equip marker stands 7 m ahead of the start. There the shop lesson starts: its guided buttons
    // open the shop, pick the first rifle and buy it (the game stays paused at time scale 0 while the script
    // taps on unscaled time) and CONTINUE closes it; 1 s later the lesson reports back and the quest completes.
    // Each guided button grants 20000 coins once; the rifle costs 5000; the quest's reward of 500 lands 6 s after
    // the completion. The mini tutorials follow, each prompt done with Y.
    auto first = RunCity(std::string(kAnswer) + "27 axis Vertical 1\n28.2 axis Vertical 0\n" + kShopLesson +
                         "35 key Y down\n35.1 key Y up\n38 key Y down\n38.1 key Y up\n"
                         "41 key Y down\n41.1 key Y up\n42 key Y down\n42.1 key Y up\n48 quit\n");
    ASSERT_FALSE(first.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(Pref(first, "ShopTutorialDone"), 1) << first["shopLesson"].dump();
    EXPECT_EQ(Pref(first, "IsWeaponEquipQuestComplete"), 1) << out;
    EXPECT_EQ(Pref(first, "CurrentQuestIndex"), 0);
    EXPECT_EQ(Pref(first, "CurrentCoins"), 5 * 20000 - 5000 + 500) << "a fresh folder starts with none";
    EXPECT_EQ(Pref(first, "Tu"), 1) << first["miniTutorials"].dump();
    EXPECT_DOUBLE_EQ(first["timeScale"].get<double>(), 1.0);
    EXPECT_NE(out.find("Level 1complete"), std::string::npos);
}

TEST_F(QuestEndToEndTest, AfterTheWeaponEquipQuestQuestZeroAdvancesTheSavedIndex) {
    const engine::testing::ThinCity city(dir, 0, 0, 0);
    city.SetTuning("waitBeforeNextQuest", 3);
    // Where the case above leaves the folder.
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "data").string()));
    engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    engine::PlayerPrefs::SetInt("ShopTutorialDone", 1);
    engine::PlayerPrefs::SetInt("Tu", 1);
    engine::PlayerPrefs::SetInt("CurrentCoins", 5 * 20000 - 5000 + 500);
    engine::PlayerPrefs::Close();

    // Quest 0: the warehouse, 120 m down the street and across it. The hero was turned toward the route's first
    // corner when it was first drawn: a short steer puts him straight down the street, then left across it.
    auto second = RunCity(std::string(kAnswer) +
                          "27 axis Horizontal 1\n27.3 axis Horizontal 0\n28 axis Vertical 1\n63 axis Vertical 0\n"
                          "63.2 axis Horizontal -1\n64 axis Horizontal 0\n64 axis Vertical 1\n71 axis Vertical 0\n"
                          "97 tap QuestCanvas/GeneralDialogue/Box/Continue\n98 quit\n");
    ASSERT_FALSE(second.is_discarded());
    const std::string out = Read(dir / "out.txt");
    EXPECT_EQ(out.find("nothing to tap"), std::string::npos) << out;
    EXPECT_EQ(Pref(second, "CurrentQuestIndex"), 1) << out;
    EXPECT_EQ(second["quests"]["heading"], "REACH THE WAREHOUSE");
    EXPECT_TRUE(second["quests"]["questCompleted"].get<bool>());
    EXPECT_DOUBLE_EQ(second["timeScale"].get<double>(), 1.0);
    // Quest 0 is the first of free play: no next call, a fade, a view from above, then the dialogue, whose
    // CONTINUE starts the map lesson and so unlocks the map's quest icons; its own key waits for its end.
    EXPECT_EQ(Pref(second, "IsQuestMapTutorialComplete"), 1) << second["mapLesson"].dump();
    EXPECT_TRUE(second["mapLesson"]["panelShown"].get<bool>());
    EXPECT_EQ(Pref(second, "MapTutorialDone"), -1);
}

}  // namespace
