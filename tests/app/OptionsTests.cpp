/*
 * Feeds argument lists to ParseOptions and checks which side of the returned variant comes back:
 * Options for a usable command line, OptionsError for a refused one. Accepted values are then read
 * out of the Options. Out-of-range numbers follow two rules: a run length is refused, while a
 * finite --seed is clamped to int and logged. The help is held against the parser by running one
 * list of flags through both.
 */
#include <climits>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "engine/core/Log.h"

namespace app {
namespace {

TEST(OptionsTest, ReadsEveryFlag) {
    // Flags with and without values are mixed, so a parser that took one argument too many or too
    // few would misread what follows. The two seeds differ, which would expose a swap.
    auto parsed = ParseOptions({"--headless", "--data-dir", "/tmp/x", "--scene", "MainMenu", "--seconds", "2.5",
                                "--seed", "7", "--device", "d.json", "--offline", "--script", "s.txt", "--dump-state",
                                "o.json", "--size", "800x600", "--city-seed", "12"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const auto& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.seed, 7);
    EXPECT_EQ(*o.citySeed, 12);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
}

TEST(OptionsTest, RejectsBadValues) {
    // A flag with its value missing is refused too. 10x10 is well formed but still no accepted
    // size, and --city-seed refuses 9999999999 where --seed would saturate.
    const std::vector<std::vector<std::string>> bad{
        {"--frames", "1.5"}, {"--frames"}, {"--seconds", "-1"}, {"--size", "800"}, {"--size", "10x10"}, {"--bogus"},
        {"--scene"}, {"--city-seed"}, {"--city-seed", "2.5"}, {"--city-seed", "9999999999"},
        // Numbers that parse but make no run length.
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-inf"}, {"--seconds", "1e300"},
        {"--frames", "nan"}, {"--frames", "inf"}, {"--frames", "-2"}, {"--frames", "1e12"}, {"--frames", "3000000000"},
        {"--data-dir", ""}, {"--seed", "inf"}, {"--seed", "nan"},
    };
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<OptionsError>(ParseOptions(args)))
            << args[0] << " " << (args.size() > 1 ? args[1] : "");
}

TEST(OptionsTest, RunLengthsUpToTheLimitsAreTaken) {
    // Both ends are inclusive. The two upper limits are the same length at 60 frames a second:
    // 1000000 seconds make 60000000 frames.
    for (const auto& [flag, value] : std::vector<std::pair<std::string, std::string>>{
             {"--seconds", "0"}, {"--seconds", "1000000"}, {"--frames", "0"}, {"--frames", "60000000"}})
        EXPECT_TRUE(std::holds_alternative<Options>(ParseOptions({flag, value}))) << flag << " " << value;
}

// Every flag the parser takes is explained in the help, which also names the scenes and the data folder.
TEST(OptionsTest, HelpExplainsEveryOption) {
    // Each value is valid for its flag, so a refusal below means that the parser does not know the
    // flag.
    const std::vector<std::vector<std::string>> flags{
        {"--headless"}, {"--data-dir", "d"}, {"--scene", "s"}, {"--seconds", "1"}, {"--frames", "1"},
        {"--seed", "1"}, {"--city-seed", "1"}, {"--device", "f"}, {"--offline"}, {"--script", "f"}, {"--dump-state", "f"},
        {"--screenshot", "f"}, {"--size", "800x600"}, {"--fullscreen"}, {"--vsync"}, {"--verbose"}, {"--help"},
    };
    const std::string help = Help({"UserConsent", "OpenWorld 1"}, "/home/p/.local/share/rooftop");
    for (const auto& f : flags) {
        EXPECT_TRUE(std::holds_alternative<Options>(ParseOptions(f))) << f[0];
        // The spaces around the flag matter: without the two in front, --seed followed by a space
        // would also be found inside the --city-seed line.
        EXPECT_NE(help.find("  " + f[0] + " "), std::string::npos) << f[0] << " has no line in the help";
    }
    for (const char* part : {"  OpenWorld 1\n", "wait-scene", "/home/p/.local/share/rooftop"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// Casting these to int was undefined; a seed saturates, with a line saying so.
TEST(OptionsTest, HugeSeedsSaturate) {
    struct Case {
        const char* option;
        const char* value;
        int expected;
    };
    // 3000000000 is above the int maximum of 2147483647, so it becomes INT_MAX. The -12 case is
    // the control that must pass unchanged and without a log line.
    for (const Case c : {Case{"--seed", "1e300", INT_MAX}, Case{"--seed", "-1e300", INT_MIN},
                         Case{"--seed", "3000000000", INT_MAX}, Case{"--seed", "-12", -12}}) {
        engine::Debug::BeginCapture();
        auto parsed = ParseOptions({c.option, c.value});
        const bool logged = engine::Debug::CapturedContains("out of range");
        // Capture ends before the ASSERT, which could otherwise leave the test with capturing
        // still on.
        engine::Debug::EndCapture();
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.option << " " << c.value;
        const auto& o = std::get<Options>(parsed);
        EXPECT_EQ(*o.seed, c.expected) << c.value;
        EXPECT_EQ(logged, c.expected != -12) << c.value;
    }
}

}  // namespace
}  // namespace app
