// Runs the real program headless and reads what it leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/stat.h>

#include "tests/engine/testing/ProgramRunner.h"

namespace {

// Gives the tests below the program to launch and a folder prefix; the inherited Run, Read, Write
// and dir do the rest. The usual path is to write an input file into dir, run the program with
// paths into that folder, check the exit status, then read out.txt or the state dump. Bad
// arguments and bad scripts are expected to exit with exactly 2, so a crash or a general failure
// status of 1 does not pass for a refusal.
class EndToEndTest : public engine::testing::ProgramRunner {
protected:
    EndToEndTest() : ProgramRunner(ROOFTOP_BINARY, "rooftop-e2e-") {}
};

TEST_F(EndToEndTest, RunsForItsSecondsAndDumpsState) {
    // ASSERT stops the test when the run fails, because parsing a missing dump on the next line
    // would only hide the real cause; the program's own output is printed instead.
    ASSERT_EQ(Run("--seconds 2 --dump-state " + (dir / "state.json").string()), 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_FALSE(state["activeScene"].get<std::string>().empty());
    // Two seconds must give exactly 120 frames, so a headless run has to step at a fixed 60 frames
    // a second. A step measured from the wall clock would make this count vary.
    EXPECT_EQ(state["frameCount"], 120);
    EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), 1.0);
    EXPECT_TRUE(state["preferences"].is_object());
    EXPECT_TRUE(state["persistentObjects"].is_array());
}

TEST_F(EndToEndTest, ScriptQuitEndsTheRunAtItsTime) {
    Write(dir / "script.txt", "# quit after half a second\n0.5 quit\n");
    // The ten-second limit lies far beyond the script's quit, so a final time near 0.5 can only
    // come from the quit line.
    ASSERT_EQ(Run("--seconds 10 --script " + (dir / "script.txt").string() + " --dump-state " +
                  (dir / "state.json").string()),
              0)
        << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    // The tolerance of 0.05 is three frames at 60 a second, room for the quit to take effect a
    // little after its time.
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 0.05);
}

TEST_F(EndToEndTest, BadScriptLineExitsTwoWithItsLineNumber) {
    // The first line is valid, so the error has to be traced to the second, whose verb does not
    // exist.
    Write(dir / "script.txt", "0.5 axis Horizontal 1\n1 jump\n");
    EXPECT_EQ(Run("--seconds 1 --script " + (dir / "script.txt").string()), 2);
    // The colon after the 2 keeps a line number such as 20 from matching.
    EXPECT_NE(Read(dir / "out.txt").find("script.txt:2:"), std::string::npos) << Read(dir / "out.txt");
}

// Script times are unscaled, so the pause menu (time scale 0) can be tapped, and wait-scene spares a guessed load time.
TEST_F(EndToEndTest, ScriptPausesTheCityAndResumesIt) {
    const std::string pause = "0 wait-scene \"OpenWorld 1\"\n1 tap GameplayCanvas/PauseButton\n";
    struct Case {
        std::string script;
        double timeScale;
    };
    // The first case proves that the pause tap works. Without it the second would pass even if
    // neither tap did anything, since the time scale starts at 1.
    const Case cases[] = {{pause, 0.0}, {pause + "2 tap HUD/Pause/Resume\n", 1.0}};
    for (const auto& c : cases) {
        Write(dir / "script.txt", c.script);
        // The script has no quit, so the paused case ends only because --seconds counts unscaled
        // time; game time stops well short of 4.
        ASSERT_EQ(Run("--scene \"OpenWorld 1\" --seconds 4 --script " + (dir / "script.txt").string() +
                      " --dump-state " + (dir / "state.json").string()),
                  0)
            << Read(dir / "out.txt");
        const auto state = nlohmann::json::parse(Read(dir / "state.json"));
        EXPECT_EQ(state["activeScene"], "OpenWorld 1");
        EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), c.timeScale) << c.script;
        // The pause comes one second after the city is up, so game time should stay near 1, while
        // a clock that ran on would end near 4.
        if (c.timeScale == 0.0) {
            EXPECT_LT(state["time"].get<double>(), 2.0) << "game time stood still while paused";
        }
    }
}

TEST_F(EndToEndTest, ScriptNamingAButtonNothingReadsExitsTwo) {
    // Both lines parse. A button's name is checked when its command runs, so the run has to last
    // past 0.2 seconds for the error to appear.
    Write(dir / "script.txt", "0.1 button Jump down\n0.2 button NoSuchButton down\n");
    EXPECT_EQ(Run("--seconds 2 --script " + (dir / "script.txt").string()), 2);
    EXPECT_NE(Read(dir / "out.txt").find("script.txt:2: no button named 'NoSuchButton'"), std::string::npos)
        << Read(dir / "out.txt");
}

TEST_F(EndToEndTest, UnknownSceneIsAnErrorThatListsTheScenes) {
    EXPECT_EQ(Run("--scene Nowhere --frames 1"), 2);
    const std::string out = Read(dir / "out.txt");
    EXPECT_NE(out.find("no scene named 'Nowhere'"), std::string::npos) << out;
    // The quotes are part of the searched text, so a name with a space in it has to be listed as
    // one name.
    for (const char* scene : {"\"UserConsent\"", "\"OpenWorld 1\"", "\"PhysicsDemo\""})
        EXPECT_NE(out.find(scene), std::string::npos) << scene << " missing from: " << out;
}

TEST_F(EndToEndTest, HelpListsTheScenesVerbsAndDataFolder) {
    ASSERT_EQ(Run("--help"), 0);
    const std::string out = Read(dir / "out.txt");
    for (const char* part : {"--headless", "--verbose", "OpenWorld 1", "AnimationDemo", "wait-scene", "tap PATH",
                             "data folder:", "SIGTERM"})
        EXPECT_NE(out.find(part), std::string::npos) << part;
}

// A run that cannot save or cannot be timed sensibly stops before it starts, with a reason.
TEST_F(EndToEndTest, UnusableDataFolderOrRunLengthExitsTwo) {
    Write(dir / "plain-file", "not a folder");
    struct Case {
        std::string args;
        std::string says;
    };
    // The first two folders fail in different ways, one existing but refusing new files and one
    // not being a folder at all, and each has its own message. The numbers include text that
    // parses as a double but gives no usable length: nan, infinities, negatives and values over
    // the limit.
    std::vector<Case> cases = {
        // Even root cannot make files in /proc.
        {"--data-dir /proc/self --frames 1", "cannot write to the data folder"},
        {"--data-dir " + (dir / "plain-file").string() + " --frames 1", "cannot use data folder"},
        {"--frames nan", "--frames needs"},
        {"--frames -3", "--frames needs"},
        {"--frames 1e12", "--frames needs"},
        {"--seconds inf", "--seconds needs"},
        {"--seconds -inf", "--seconds needs"},
        {"--seconds nan", "--seconds needs"},
        {"--seconds -0.5", "--seconds needs"},
        {"--seconds 1e300", "--seconds needs"},
    };
    // Root ignores permission bits, so mode 0555 would not stop it from writing and the case would
    // fail; it is added only for other users.
    if (::geteuid() != 0) {
        std::filesystem::create_directories(dir / "read-only");
        ::chmod((dir / "read-only").c_str(), 0555);
        cases.push_back({"--data-dir " + (dir / "read-only").string() + " --frames 1", "cannot write to the data folder"});
    }
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.args;
        EXPECT_NE(Read(dir / "out.txt").find(c.says), std::string::npos) << c.args << ": " << Read(dir / "out.txt");
    }
}

// By default a player sees warnings, errors and a line per scene load; --verbose shows the services' chatter.
TEST_F(EndToEndTest, DefaultOutputIsWarningsErrorsAndSceneLoads) {
    ASSERT_EQ(RunQuiet("--seconds 8"), 0);
    const std::string quiet = Read(dir / "out.txt");
    // This also guards the loop below, which would accept an empty output because it has no lines
    // to object to.
    EXPECT_NE(quiet.find("[scene] loaded 'MainMenu'"), std::string::npos) << quiet;
    std::istringstream lines(quiet);
    for (std::string line; std::getline(lines, line);) {
        const bool allowed =
            line.starts_with("warning: ") || line.starts_with("error: ") || line.starts_with("[scene] loaded '");
        EXPECT_TRUE(allowed) << line;
    }
    ASSERT_EQ(Run("--seconds 8"), 0);
    const std::string verbose = Read(dir / "out.txt");
    // Both runs last eight seconds, so the extra size comes from the logging. The bound is
    // relative: 400 bytes of quiet output call for more than 1200 here.
    EXPECT_GT(verbose.size(), quiet.size() * 3) << verbose;
}

// Three sessions reach the launch open ad online; offline (either way of saying it) none loads or shows.
TEST_F(EndToEndTest, OfflineRunsShowNoAd) {
    Write(dir / "offline.json", R"({"networkReachable": false})");
    struct Case {
        std::string args;
        bool adExpected;
    };
    const Case cases[] = {
        {"", true},
        {"--offline", false},
        {"--device " + (dir / "offline.json").string(), false},
    };
    for (const auto& c : cases) {
        // Clearing the data folder makes each case start as a new player. It must stay outside the
        // session loop, because the ad depends on what earlier sessions saved.
        std::filesystem::remove_all(dir / "data");
        int shown = 0;
        for (int session = 1; session <= 3; ++session) {
            ASSERT_EQ(Run("--seconds 12 " + c.args + " --dump-state " + (dir / "state.json").string()), 0)
                << Read(dir / "out.txt");
            const auto state = nlohmann::json::parse(Read(dir / "state.json"));
            EXPECT_EQ(state["activeScene"], "MainMenu") << c.args << " session " << session;
            // The sum is only compared with zero, so it does not matter which of the three
            // sessions showed an ad.
            shown += state["ads"]["totalShown"].get<int>();
        }
        if (c.adExpected)
            EXPECT_GT(shown, 0) << "the online control run never showed an ad, so the offline cases prove nothing";
        else
            EXPECT_EQ(shown, 0) << c.args;
    }
}

// Escape and P press the "Pause" button, which taps the pause menu's way in and, while it is open, its way out.
TEST_F(EndToEndTest, PauseKeyPausesAndResumesTheCityThroughItsButtons) {
    // The button goes up again a tenth of a second later, six frames at 60 a second, so that the
    // down in the second script is a new press and not one long hold.
    const std::string press = "0 wait-scene \"OpenWorld 1\"\n1 button Pause down\n1.1 button Pause up\n";
    const std::string again = "2 button Pause down\n2.1 button Pause up\n";
    struct Case {
        std::string script;
        double timeScale;
    };
    const Case cases[] = {{press, 0.0}, {press + again, 1.0}};
    for (const auto& c : cases) {
        Write(dir / "script.txt", c.script);
        ASSERT_EQ(Run("--scene \"OpenWorld 1\" --seconds 4 --script " + (dir / "script.txt").string() +
                      " --dump-state " + (dir / "state.json").string()),
                  0)
            << Read(dir / "out.txt");
        const auto state = nlohmann::json::parse(Read(dir / "state.json"));
        EXPECT_DOUBLE_EQ(state["timeScale"].get<double>(), c.timeScale) << c.script;
    }
}

// A server-style run (no limit) goes on until SIGTERM, which then ends it the way a quit does: saved and dumped.
TEST_F(EndToEndTest, SigtermEndsAnOpenEndedRunWithItsPreferencesSavedAndTheDumpWritten) {
    // Through the menu and the intro to the tutorial, which a skip video leaves for the city.
    Write(dir / "script.txt",
          "8 tap MenuCanvas/Panels/MainMenuPanel/PlayButton\n"
          "9 tap MenuCanvas/PermanentUI/ModeSelection/CareerButton\n"
          "10 tap MenuCanvas/PermanentUI/ModeSelection/StartButton\n"
          "13.5 tap MenuCanvas/PermanentUI/LevelSelection/Viewport/Content/Level1\n"
          "14 tap MenuCanvas/PermanentUI/LevelSelection/PlayButton\n"
          "16 tap IntroCanvas/Controls/SubtitleButton\n"
          "17 wait-scene TutorialOpenworld\n"
          "2 tap TutorialSceneCanvas/StartingPanel/Start\n"
          "3 tap TutorialSceneCanvas/Skip\n");
    // With exec the shell is replaced by the program, so the spawned pid is the program's own.
    // Otherwise SIGTERM and waitpid could reach the shell instead.
    const std::string cmd = "exec " + CommandLine("--script " + (dir / "script.txt").string() +
                                                  " --dump-state " + (dir / "state.json").string()) +
                            " >" + (dir / "out.txt").string() + " 2>&1";
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = 0;
    // The spawn returns at once, which the test needs in order to watch the output and send a
    // signal while the program runs.
    ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    // The skip video's reward loads the city; once it is up the preference has been set.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool cityUp = false;
    while (!cityUp && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The output file is read while the program is still writing it, so the scene line has to
        // be flushed when it is logged and not held until exit.
        cityUp = Read(dir / "out.txt").find("[scene] loaded 'OpenWorld 1'") != std::string::npos;
        int status = 0;
        // With WNOHANG, 0 means the child is still running. Its pid here would mean that it ended
        // before any signal, and that it has already been reaped.
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the run ended by itself: " << Read(dir / "out.txt");
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Checked only after the kill and the wait, so that a timeout does not leave an open-ended run
    // behind.
    ASSERT_TRUE(cityUp) << Read(dir / "out.txt");
    // SIGTERM's default action would show up as death by signal; a normal exit shows that the
    // program handled it.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << Read(dir / "out.txt");
    const auto state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_EQ(state["activeScene"], "OpenWorld 1");
    EXPECT_EQ(state["preferences"]["TutorialDone"]["value"], 1);
    // And the store on disk has it: a fresh run reads it back.
    ASSERT_EQ(Run("--scene MainMenu --frames 1 --dump-state " + (dir / "state2.json").string()), 0);
    // One frame of the main menu cannot finish the tutorial, so the value must come from what the
    // first run saved.
    EXPECT_EQ(nlohmann::json::parse(Read(dir / "state2.json"))["preferences"]["TutorialDone"]["value"], 1);
}

}  // namespace
