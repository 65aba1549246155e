// The scene road in the real program: from a fresh data folder the splash reaches the menu, and taps lead
// through the mode selection to the career's intro and tutorial, or to the city in free play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SceneRoadEndToEndTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("rooftop-road-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program headless from its first scene with `script`; answers the dumped state.
    nlohmann::json Run(const std::string& script, float seconds) {
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = std::string(ROOFTOP_MENU_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --seconds " + std::to_string(seconds) + " --script " + (dir / "script.txt").string() +
                                " --dump-state " + (dir / "state.json").string() + " >" + (dir / "out.txt").string() +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output();
        std::ifstream in(dir / "state.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static int Pref(const nlohmann::json& state, const char* key) {
        const auto& prefs = state["preferences"];
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }
};

// Up to the mode selection, as the player taps it (the menu is up well before 8 s).
constexpr const char* kToModes =
    "8 tap MenuCanvas/Panels/MainMenuPanel/PlayButton\n";

TEST_F(SceneRoadEndToEndTest, CareerLevelOneLeadsThroughTheIntroToTheTutorial) {
    const std::string script = std::string(kToModes) +
                               "9 tap MenuCanvas/PermanentUI/ModeSelection/CareerButton\n"
                               "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n"
                               "13.5 tap MenuCanvas/PermanentUI/LevelSelection/Viewport/Content/Level1\n"
                               "14 tap MenuCanvas/PermanentUI/LevelSelection/PlayButton\n"
                               "16 tap IntroCanvas/Controls/SubtitleButton\n";
    const auto state = Run(script, 30.5f);
    ASSERT_TRUE(state.is_object()) << Output();
    EXPECT_EQ(Output().find("nothing to tap"), std::string::npos) << Output();
    EXPECT_EQ(state["activeScene"], "TutorialOpenworld") << Output();
    EXPECT_EQ(Pref(state, "SelectedMode"), 1);
    EXPECT_EQ(Pref(state, "CurrentLevel"), 0);
}

TEST_F(SceneRoadEndToEndTest, FreePlayLeadsToTheCity) {
    const std::string script = std::string(kToModes) +
                               "9 tap MenuCanvas/PermanentUI/ModeSelection/FreePlayButton\n"
                               "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n";
    const auto state = Run(script, 13.0f);
    ASSERT_TRUE(state.is_object()) << Output();
    EXPECT_EQ(Output().find("nothing to tap"), std::string::npos) << Output();
    EXPECT_EQ(state["activeScene"], "OpenWorld 1") << Output();
    EXPECT_EQ(Pref(state, "SelectedMode"), 0);
}

}  // namespace
