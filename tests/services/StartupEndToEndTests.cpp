// Runs the real program headless on one data folder and reads what it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class StartupEndToEndTest : public engine::testing::ProgramRunner {
protected:
    StartupEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-startup-") {}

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
