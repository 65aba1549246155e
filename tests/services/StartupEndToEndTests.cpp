// Runs the real program headless on one data folder and reads what it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

class StartupEndToEndTest : public engine::testing::ProgramRunner {
protected:
    StartupEndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-startup-") {}

    // Reads and parses the dump again on each call, so a value taken earlier keeps describing the
    // earlier run and has to be fetched anew after another Run. Text that is not valid JSON makes
    // parse throw, which gtest reports as a failure of the test.
    nlohmann::json State() { return nlohmann::json::parse(Read(dir / "state.json")); }
};

TEST_F(StartupEndToEndTest, TwoOfflineRunsEndInTheMenuWithTheSecondSession) {
    const std::string args = "--offline --seconds 3 --dump-state " + (dir / "state.json").string();
    ASSERT_EQ(Run(args), 0) << Read(dir / "out.txt");
    auto state = State();
    EXPECT_EQ(state["activeScene"], "MainMenu") << Read(dir / "out.txt");
    EXPECT_EQ(state["preferences"]["SDKsessionNumber"]["value"], 1);

    // The second launch uses the same arguments and the same folder, so its dump replaces the
    // first one, and only preferences saved by the earlier run can make the session number 2.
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
    // The opening quote without a closing one matches a JSON string that begins with this text,
    // whatever suffix comes after it.
    EXPECT_NE(events.find("\"TimeOfTheDay_GameStart_"), std::string::npos) << events;
    std::istringstream lines(events);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // With exceptions switched off, a broken line gives a discarded value that is not an
        // object, so the assertion stops the test and prints that line.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        EXPECT_TRUE(j.contains("service") && j.contains("event") && j.contains("params")) << line;
        ++count;
    }
    // An empty file would send the loop round zero times and check no line, so the count has to be
    // above zero.
    EXPECT_GT(count, 0);
}

TEST_F(StartupEndToEndTest, TermsAcceptedThenTheLaunchAdAtItsSessionAndAResumeAdAfterThirtySeconds) {
    {
        // The braces end the stream's life before Run, which flushes and closes the script so that
        // the program can read it whole.
        std::ofstream script(dir / "accept.txt");
        script << "0.5 tap ConsentTerms/TermsPanel/Card/Accept\n"
                  "1 wait-scene MainMenu\n"
                  "1 quit\n";
    }
    ASSERT_EQ(Run("--script " + (dir / "accept.txt").string() + " --dump-state " + (dir / "state.json").string()), 0)
        << Read(dir / "out.txt");
    auto state = State();
    EXPECT_EQ(state["activeScene"], "MainMenu");
    EXPECT_EQ(state["preferences"]["userConsent"]["value"], 1);
    EXPECT_EQ(state["preferences"]["TermsShown"]["value"], 1);
    const auto reminders = nlohmann::json::parse(Read(dir / "data" / "notifications.json"));
    // Asserts the size first, because the three indexed reads below need those elements to exist.
    // The ids are compared by position, so their order in the file counts too.
    ASSERT_EQ(reminders["pending"].size(), 3u) << reminders.dump();
    EXPECT_EQ(reminders["pending"][0]["id"], 1234);
    EXPECT_EQ(reminders["pending"][1]["id"], 4567);
    EXPECT_EQ(reminders["pending"][2]["id"], 8910);

    // The third launch is the local configuration's first with the launch ad; its show request is buffered and
    // sent at the flush, and a return to the foreground more than 30 s after it brings the resume ad.
    ASSERT_EQ(Run("--frames 60"), 0) << Read(dir / "out.txt");
    {
        std::ofstream script(dir / "resume.txt");
        script << "0 wait-scene MainMenu\n"
                  "12 focus out\n"
                  "13 focus in\n"
                  "20 quit\n";
    }
    ASSERT_EQ(Run("--script " + (dir / "resume.txt").string() + " --dump-state " + (dir / "state.json").string()), 0)
        << Read(dir / "out.txt");
    // Counts the launches in this folder: the consent script was 1, the 60-frame run 2, and this
    // one is 3.
    EXPECT_EQ(State()["preferences"]["SDKsessionNumber"]["value"], 3);
    std::istringstream lines(Read(dir / "data" / "analytics.jsonl"));
    std::string line;
    std::vector<std::string> openAdRequests;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // Lines that do not parse are passed over here, and value() with a default treats a
        // missing key as empty text. What remains is the open-ad requests in file order.
        if (j.is_object() && j.value("event", "") == "ShowAdRequested" && j["params"].value("AdFormat", "") == "OpenAd")
            openAdRequests.push_back(j["params"].value("Placeholder", ""));
    }
    // Comparing the whole list also rejects a repeated, extra or swapped request.
    EXPECT_EQ(openAdRequests, (std::vector<std::string>{"Default", "Revive"})) << "the launch ad, then the resume ad";
}

TEST_F(StartupEndToEndTest, TheAdsDemoShowsEveryKindWithItsCallbackAndGrowsTheRevenueTotal) {
    // Every full-screen load fills, so the run does not hang on the stand-in's no-fill rolls.
    std::filesystem::create_directories(dir / "data");
    {
        std::ofstream settings(dir / "data" / "sdk-settings.json");
        settings << R"({"ads": {"interstitial": {"fill": 1}, "rewarded": {"fill": 1}, "rewardedInterstitial": {"fill": 1}}})";
    }
    {
        std::ofstream script(dir / "ads.txt");
        script << "2 tap AdsDemoCanvas/RewardedGamePlay\n"
                  "10 tap AdsDemoCanvas/RewardedReward\n"
                  "18 tap AdsDemoCanvas/RewardedInter\n"
                  "26 tap AdsDemoCanvas/MedRect\n"
                  "34 tap AdsDemoCanvas/RewardedGamePlay\n"
                  "80 tap AdsDemoCanvas/InterGamePlay\n"
                  "90 focus out\n"
                  "91 focus in\n"
                  "125 tap AdsDemoCanvas/InterRevive\n"
                  "140 quit\n";
    }
    ASSERT_EQ(Run("--seed 3 --scene AdsDemo --script " + (dir / "ads.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = State();
    const auto callbacks = state["adsDemo"]["callbacks"];
    // Looks for one matching entry and ignores order and repeats, so the two taps on
    // RewardedGamePlay, at 2 and 34, need no more than one completion here.
    auto has = [&](const char* text) { return std::find(callbacks.begin(), callbacks.end(), text) != callbacks.end(); };
    for (const char* expected : {"rewarded GamePlay completed", "rewarded Reward completed",
                                 "rewarded interstitial completed", "medium rectangle asked for",
                                 "interstitial GamePlay closed", "interstitial Revive closed"})
        EXPECT_TRUE(has(expected)) << expected << " in " << callbacks.dump();
    EXPECT_GT(state["preferences"]["userLevelLTV"]["value"].get<double>(), 0.004) << Read(dir / "out.txt");
    const std::string out = Read(dir / "out.txt");
    // Both network tags have to appear, so a run in which a single network served the rewarded ads
    // fails.
    EXPECT_NE(out.find("[max] test Rewarded ad closed"), std::string::npos);
    EXPECT_NE(out.find("[admob] test Rewarded ad closed"), std::string::npos);
}

}  // namespace
