#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

namespace app {
namespace {

TEST(ScriptRunnerTest, RunsCommandsInTimeOrderWhenTheirTimeComes) {
    auto parsed = ScriptRunner::Parse("# warm-up\n2 quit\n0.5 axis Horizontal 1\n\n1 button Jump down\n1 tap Canvas/Play\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    std::vector<std::string> log;
    ScriptActions actions;
    actions.axis = [&](const std::string& n, float v) { log.push_back("axis " + n + " " + std::to_string(static_cast<int>(v))); };
    actions.button = [&](const std::string& n, bool down) { log.push_back("button " + n + (down ? " down" : " up")); };
    actions.tap = [&](const std::string& p) {
        log.push_back("tap " + p);
        return true;
    };
    actions.quit = [&] { log.push_back("quit"); };
    ScriptRunner runner(std::get<std::vector<ScriptCommand>>(std::move(parsed)), actions);
    runner.Update(0.4);
    EXPECT_TRUE(log.empty());
    runner.Update(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"axis Horizontal 1", "button Jump down", "tap Canvas/Play"}));
    runner.Update(5.0);
    EXPECT_EQ(log.back(), "quit");
    EXPECT_TRUE(runner.finished());
}

struct BadLine {
    const char* text;
    int line;
};

TEST(ScriptRunnerTest, ReportsTheFirstBadLine) {
    const BadLine cases[] = {
        {"1 quit\nsoon quit\n", 2},          {"1 fly away\n", 1},     {"1 axis Horizontal\n", 1},
        {"1 button Jump sideways\n", 1},    {"\n\n1 touch down 3\n", 3}, {"-1 quit\n", 1},
        {"1 key\n", 1},                     {"1 tap\n", 1},
    };
    for (const auto& c : cases) {
        auto parsed = ScriptRunner::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
    }
}

}  // namespace
}  // namespace app
