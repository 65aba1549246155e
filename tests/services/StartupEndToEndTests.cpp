// Runs the real program headless on one data folder and reads what it leaves behind.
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

class StartupEndToEndTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("rooftop-startup-" + std::to_string(::getpid()) + "-" +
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
    nlohmann::json State() { return nlohmann::json::parse(Read(dir / "state.json")); }
};

TEST_F(StartupEndToEndTest, TwoOfflineRunsEndInTheMenuWithTheSecondSession) {
    const std::string args = "--offline --seconds 3 --dump-state " + (dir / "state.json").string();
    ASSERT_EQ(Run(args), 0) << Read(dir / "out.txt");
    auto state = State();
    EXPECT_EQ(state["activeScene"], "MainMenu") << Read(dir / "out.txt");
    EXPECT_EQ(state["preferences"]["SDKsessionNumber"]["value"], 1);

    ASSERT_EQ(Run(args), 0) << Read(dir / "out.txt");
    state = State();
    EXPECT_EQ(state["activeScene"], "MainMenu") << Read(dir / "out.txt");
    EXPECT_EQ(state["preferences"]["SDKsessionNumber"]["value"], 2);
    EXPECT_TRUE(state["preferences"].contains("FirstSessionDate"));
    const auto persistent = state["persistentObjects"];
    EXPECT_NE(std::find(persistent.begin(), persistent.end(), "Zorvanta"), persistent.end()) << persistent.dump();
}

TEST_F(StartupEndToEndTest, OnlineRunReachesTheMenuAndWritesAnalyticsWithoutIds) {
    ASSERT_EQ(Run("--seconds 15 --dump-state " + (dir / "state.json").string()), 0) << Read(dir / "out.txt");
    EXPECT_EQ(State()["activeScene"], "MainMenu") << Read(dir / "out.txt");
    const std::string out = Read(dir / "out.txt");
    EXPECT_NE(out.find("Zorvanta: CanCallStartupScene from Call from Default"), std::string::npos) << out;
    for (const char* id : {"rooftop-test-attribution-key", "rooftop-test-max-sdk-key", "admob-test/open", "max-test/"})
        EXPECT_EQ(out.find(id), std::string::npos) << id;
    const std::string events = Read(dir / "data" / "analytics.jsonl");
    EXPECT_NE(events.find("\"TimeOfTheDay_GameStart_"), std::string::npos) << events;
    std::istringstream lines(events);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        EXPECT_TRUE(j.contains("service") && j.contains("event") && j.contains("params")) << line;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
