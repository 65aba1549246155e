// Runs the real program headless and reads what it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class EndToEndTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("rooftop-e2e-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& args) {
        const std::string cmd = std::string(ROOFTOP_BINARY) + " --headless --data-dir " + (dir / "data").string() + " " +
                                args + " >" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
};

TEST_F(EndToEndTest, RunsForItsSecondsAndDumpsState) {
    ASSERT_EQ(Run("--seconds 2 --dump-state " + (dir / "state.json").string()), 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_FALSE(state["activeScene"].get<std::string>().empty());
    EXPECT_EQ(state["frameCount"], 120);
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0);
    EXPECT_TRUE(state["preferences"].is_object());
    EXPECT_TRUE(state["persistentObjects"].is_array());
}

TEST_F(EndToEndTest, ScriptQuitEndsTheRunAtItsTime) {
    Write(dir / "script.txt", "# quit after half a second\n0.5 quit\n");
    ASSERT_EQ(Run("--seconds 10 --script " + (dir / "script.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 0.05);
}

TEST_F(EndToEndTest, BadScriptLineExitsTwoWithItsLineNumber) {
    Write(dir / "script.txt", "0.5 axis Horizontal 1\n1 jump\n");
    EXPECT_EQ(Run("--seconds 1 --script " + (dir / "script.txt").string()), 2);
    EXPECT_NE(Read(dir / "out.txt").find("script.txt:2:"), std::string::npos) << Read(dir / "out.txt");
}

TEST_F(EndToEndTest, UnknownSceneIsAnError) {
    EXPECT_EQ(Run("--scene Nowhere --frames 1"), 2);
    EXPECT_NE(Read(dir / "out.txt").find("no scene named 'Nowhere'"), std::string::npos);
}

}  // namespace
