// The real program: buying a rifle in the menu's shop lowers the saved coins by its price, and a second run on
// the same data folder finds it bought.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/World.h"

namespace {

// A missing file gives an empty text and no error, which the JSON parser then reports as invalid.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShopEndToEndTest : public ::testing::Test {
protected:
    // Runs the program to its end and returns the state it dumped. The data folder lies in the
    // world's own folder and is the same for each call, which is how one run sees what the former
    // saved. A state that does not parse comes back as a discarded value without an exception, so
    // callers check is_discarded first.
    nlohmann::json Run(const std::string& script) {
        const auto dir = std::filesystem::path(world.dataDir());
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the program starts.
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = std::string(ROOFTOP_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --script " + (dir / "script.txt").string() + " --dump-state " +
                                (dir / "state.json").string() + " >" + (dir / "out.txt").string() + " 2>&1";
        // The program's output went to a file, so it is read back here to explain a failed run.
        EXPECT_EQ(std::system(cmd.c_str()), 0) << Read(dir / "out.txt");
        return nlohmann::json::parse(Read(dir / "state.json"), nullptr, false);
    }
    engine::testing::World world;
};

// Three runs share one folder: the first creates it with only PS0 owned, the second buys, and the
// third only starts and quits.
TEST_F(ShopEndToEndTest, ARifleBoughtInTheMenuCostsItsPriceAndStaysBought) {
    // A first run makes the data folder; the coins are given before the second.
    auto state = Run("0 wait-scene MainMenu\n1 quit\n");
    ASSERT_FALSE(state.is_discarded());
    ASSERT_TRUE(state["shop"].is_object()) << state.dump();
    EXPECT_EQ(state["shop"]["bought"], nlohmann::json::array({"PS0"}));
    ASSERT_TRUE(engine::PlayerPrefs::Open((std::filesystem::path(world.dataDir()) / "data").string()));
    engine::PlayerPrefs::SetInt("CurrentCoins", 8000);
    // Closed before the next run, so that the program reads the new sum and the test holds no open
    // store beside it.
    engine::PlayerPrefs::Close();
    state = Run("0 wait-scene MainMenu\n"
                "1 tap MenuCanvas/Panels/MainMenuPanel/ShopButton\n"
                "2 tap TaviroShop/ShopScreen/RIFLE\n"
                "3 tap TaviroShop/ShopScreen/RIFLE/Item0\n"
                "4 tap TaviroShop/ShopScreen/BuyButton\n"
                "5 quit\n");
    ASSERT_FALSE(state.is_discarded());
    // 8000 less the rifle's 5000 leaves 3000.
    EXPECT_EQ(state["preferences"]["CurrentCoins"]["value"], 3000) << state["preferences"].dump();
    EXPECT_EQ(state["timeScale"], 1.0) << "the menu's shop does not pause";
    EXPECT_EQ(state["shop"]["bought"], nlohmann::json::array({"PS0", "RF0"}));

    // Nothing is tapped this time, so RF0 can only come from the saved data, both as bought and as
    // equipped.
    state = Run("0 wait-scene MainMenu\n1 quit\n");
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["shop"]["bought"], nlohmann::json::array({"PS0", "RF0"}));
    EXPECT_EQ(state["shop"]["equipped"], nlohmann::json::array({"PS0", "RF0"}));
}

}  // namespace
