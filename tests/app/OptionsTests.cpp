#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, ReadsEveryFlag) {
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
    const std::vector<std::vector<std::string>> bad{
        {"--frames", "1.5"}, {"--frames"}, {"--seconds", "-1"}, {"--size", "800"}, {"--size", "10x10"}, {"--bogus"},
        {"--scene"}, {"--city-seed"}, {"--city-seed", "2.5"}, {"--city-seed", "9999999999"},
    };
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<OptionsError>(ParseOptions(args))) << args[0];
}

}  // namespace
}  // namespace app
