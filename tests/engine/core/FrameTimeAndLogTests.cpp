// The frame-time cap and what a log line may carry.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

struct FixedCounter : MonoBehaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The cap applies after scaling: at scale 2 the two scaled seconds are cut to 1/3 s, which holds
// 16 whole steps of 0.02 s. At scale 0.1 the hitch is only 0.1 s, under the cap, and gives 5.
TEST(FrameTimeTest, TheCapBoundsScaledTimeSoAHitchRunsTheSameStepsAtAnyScale) {
    struct Case {
        float timeScale;
        int steps;
    };
    // maximumDeltaTime 1/3 s, fixed steps of 0.02 s: 16 steps whatever the speed-up.
    for (const Case c : {Case{1.0f, 16}, Case{2.0f, 16}, Case{0.1f, 5}}) {
        testing::World world;
        auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
        Time::SetTimeScale(c.timeScale);
        world.engine().Step(1.0f);  // a one-second hitch
        EXPECT_EQ(counter->steps, c.steps) << "time scale " << c.timeScale;
        EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime());
        Time::SetTimeScale(1.0f);
    }
}

// A NaN would spread through every sum it enters, so the setter must store zero in its place.
TEST(FrameTimeTest, ANanTimeScaleFreezesInsteadOfPoisoningTime) {
    testing::World world;
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
}

// Covers line breaks, tabs, escape, NUL and delete; the two-byte UTF-8 letter must pass unchanged.
// The NUL case gives its length of 8, or the string would end at the NUL.
TEST(LogLineTest, ControlCharactersAreEscapedSoOneEntryIsOneLine) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const Case& c : {Case{"plain", "plain"}, Case{"two\nlines", "two\\nlines"}, Case{"cr\r", "cr\\r"},
                          Case{"tab\tbed", "tab\\tbed"}, Case{"\x1b[2Jclear", "\\x1b[2Jclear"},
                          Case{std::string("nul\0byte", 8), "nul\\x00byte"}, Case{"del\x7f", "del\\x7f"},
                          Case{"caf\xc3\xa9", "caf\xc3\xa9"}})
        EXPECT_EQ(Debug::Sanitize(c.in), c.out);

    Debug::BeginCapture();
    Debug::LogWarning("name from a file: \"evil\nerror: forged line\"");
    const auto lines = Debug::EndCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.find('\n'), std::string::npos);
}

TEST(LogLineTest, AHugeValueIsCutKeepingBothEnds) {
    const std::string line = "Resources: '" + std::string(10 * 1024 * 1024, 'n') + "' not found; using defaults";
    const std::string shown = Debug::Sanitize(line);
    // The extra 64 bytes leave room for the mark that tells how much was cut.
    EXPECT_LE(shown.size(), Debug::kMaxLineBytes + 64);
    EXPECT_TRUE(shown.starts_with("Resources: 'nnn"));
    EXPECT_TRUE(shown.ends_with("' not found; using defaults"));
    EXPECT_NE(shown.find(" bytes cut]"), std::string::npos);
    // A cut never splits a multi-byte character.
    const std::string wide = [] {
        std::string s;
        for (int i = 0; i < 4000; ++i) s += "\xc3\xa9";
        return s;
    }();
    const std::string cut = Debug::Sanitize(wide);
    const auto mark = cut.find("...[");
    ASSERT_NE(mark, std::string::npos);
    // Each character here is two bytes long, so an even offset means the kept head ends between
    // characters.
    EXPECT_EQ(mark % 2, 0u);
    // Skips the four bytes of the closing mark; the tail after it must be even as well.
    EXPECT_EQ((cut.size() - cut.find("]...") - 4) % 2, 0u);
}

}  // namespace
}  // namespace engine
