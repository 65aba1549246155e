/*
 * Drives ScriptRunner with lambdas in place of a running game. Parse turns text into commands or
 * into a ScriptError with a line number, and the runner carries out whatever is due each time
 * Update is given the current time and the active scene's name. The lambdas write to a log, so the
 * tests compare what ran and in which order. Scene waits and unknown buttons show up only in
 * Update, after a successful parse.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ScriptRunner.h"

namespace app {
namespace {

TEST(ScriptRunnerTest, RunsCommandsInTimeOrderWhenTheirTimeComes) {
    // The lines are out of time order on purpose, and the comment and the blank line must be
    // skipped.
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
    runner.Update(0.4, "");
    EXPECT_TRUE(log.empty());
    // A command is due when its time is reached, so 1.0 includes the lines at 1. Those two share a
    // time and keep their file order.
    runner.Update(1.0, "");
    EXPECT_EQ(log, (std::vector<std::string>{"axis Horizontal 1", "button Jump down", "tap Canvas/Play"}));
    // A late update still runs what it passed over: the quit was due at 2.
    runner.Update(5.0, "");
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
        {"1 key Spcae down\n", 1},          {"1 tap \"Canvas/Main Menu\n", 1},
        {"1 wait-scene\n", 1},              {"0 quit\n1 wait-scene Nowhere\n", 2},
        {"1 axis \"Mouse X\" nan\n", 1},
        {"0 focus in\n1 focus sideways\n", 2}, {"1 focus\n", 1},
    };
    for (const auto& c : cases) {
        // The second argument tells Parse which scenes exist; here only Nowhere does not.
        auto parsed = ScriptRunner::Parse(c.text, [](const std::string& scene) { return scene != "Nowhere"; });
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
    }
}

// Records what runs, with the time it ran at.
struct Recorded {
    std::vector<std::string> log;
    double now = 0.0;
    // The lambdas hold this, so the Recorded must outlive the runner and stay where it is.
    ScriptActions Actions() {
        ScriptActions a;
        a.tap = [this](const std::string& p) {
            // Time is logged in whole tenths, 3.5 seconds as 35, and rounded so that
            // floating-point error cannot drop it to the tenth below.
            log.push_back(std::to_string(std::lround(now * 10)) + " tap " + p);
            return true;
        };
        a.axis = [this](const std::string& n, float) { log.push_back("axis " + n); };
        a.button = [this](const std::string& n, bool) { log.push_back("button " + n); };
        a.buttonKnown = [](const std::string& n) { return n == "Jump"; };
        return a;
    }
};

ScriptRunner Runner(const std::string& text, Recorded& r) {
    auto parsed = ScriptRunner::Parse(text);
    if (auto* err = std::get_if<ScriptError>(&parsed)) ADD_FAILURE() << err->line << ": " << err->message;
    // After a parse error std::get throws and ends the test, so the failure is added first to show
    // the line and message.
    return ScriptRunner(std::get<std::vector<ScriptCommand>>(std::move(parsed)), r.Actions());
}

TEST(ScriptRunnerTest, QuotedWordsKeepTheirSpaces) {
    Recorded r;
    auto runner = Runner("0 tap \"Canvas/Main Menu/Play\"\n0 axis \"Mouse X\" 0.5\n", r);
    runner.Update(0.0, "");
    EXPECT_EQ(r.log, (std::vector<std::string>{"0 tap Canvas/Main Menu/Play", "axis Mouse X"}));
}

TEST(ScriptRunnerTest, WaitSceneHoldsLaterLinesAndTheirTimesCountFromTheLoad) {
    Recorded r;
    // The 0.5 line before the wait runs on the clock; the two after it count from the city, in time order.
    auto runner = Runner("0 tap Menu/Play\n0 wait-scene \"OpenWorld 1\"\n1 tap B\n0.5 tap A\n0.5 tap Early\n", r);
    // The cap of 100 steps ends the loop even if the runner never finishes.
    for (int tenth = 0; tenth < 100 && !runner.finished(); ++tenth) {
        r.now = tenth / 10.0;
        // The city comes up at tenth 30, which is 3.0 seconds, so the lines at 0.5 run at 35 and
        // the line at 1 runs at 40.
        runner.Update(r.now, tenth < 30 ? "MainMenu" : "OpenWorld 1");
    }
    // "Early" sits before the wait in time but after it in the file: it waits too.
    EXPECT_EQ(r.log, (std::vector<std::string>{"0 tap Menu/Play", "35 tap A", "35 tap Early", "40 tap B"}));
    EXPECT_TRUE(runner.finished());
}

TEST(ScriptRunnerTest, WaitingForTheSceneThatIsUpPassesAtOnce) {
    Recorded r;
    auto runner = Runner("0 wait-scene MainMenu\n0 tap A\n", r);
    // A single update both passes the wait and runs the tap after it.
    runner.Update(0.0, "MainMenu");
    EXPECT_EQ(r.log, (std::vector<std::string>{"0 tap A"}));
}

TEST(ScriptRunnerTest, AButtonNothingReadsStopsTheScriptWithItsLine) {
    Recorded r;
    auto runner = Runner("0 button Jump down\n1 button Jmup down\n2 tap After\n", r);
    // At 5.0 all three lines are due, so the tap is held back by the error and not by its time.
    runner.Update(5.0, "");
    ASSERT_TRUE(runner.error().has_value());
    EXPECT_EQ(runner.error()->line, 2);
    // finished() is true after an error as well, so error() is what tells a stopped script from a
    // completed one.
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(r.log, (std::vector<std::string>{"button Jump"})) << "nothing after the bad line runs";
}

}  // namespace
}  // namespace app
