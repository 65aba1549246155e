/*
 * Checks the range, spread and repeatability of the random generator. Its state is shared by all
 * calls through static functions, so the fixture reseeds it before each test and the statistical
 * limits are met or missed the same way on every run. Changing how many numbers a function draws
 * shifts everything drawn after it, which the sequence tests would show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "MathTestUtil.h"
#include "engine/core/Random.h"

using engine::Random;
using engine::Vector3;

namespace {

class RandomTest : public ::testing::Test {
protected:
    // Makes each test independent of which others ran before it and of how much they drew.
    void SetUp() override { Random::InitState(1234); }
    static constexpr int kSamples = 20000;
};

TEST_F(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    // The third case spans a single value, so 3 is the only legal result.
    const Case cases[] = {{0, 10}, {-5, 5}, {3, 4}, {-100, -97}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kSamples; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max) << "max must never appear";
            seen.insert(v);
        }
        // With 20000 draws over at most 10 values, a missing one means it cannot be reached, not
        // bad luck.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeWithEmptyOrInvertedSpanAnswersMin) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(7, 7), 7);
    // An inverted integer span is not swapped; it answers the first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // This span is 2^32 - 1, too large for an int, so computing max - min in int would
        // overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangeStaysInsideClosedRange) {
    struct Case {
        float min, max;
    };
    // The last case is inverted. Floats may then fall anywhere between the two ends, unlike
    // integers, so the limits are sorted below.
    const Case cases[] = {{0.0f, 1.0f}, {-2.0f, 3.0f}, {1e-8f, 1.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // Both trackers start at the opposite end, so the first draw replaces them.
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < kSamples; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // Spread over the whole range, not squeezed into part of it.
        EXPECT_LT(smallest, lo + (hi - lo) * 0.01f);
        EXPECT_GT(largest, hi - (hi - lo) * 0.01f);
    }
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
    for (int i = 0; i < kSamples; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    // Mixes three kinds of draw, so the sequence matches only if each one uses the same amount of
    // generator state every time. The integers stay below 1000 and are exact as floats.
    const auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::value());
            out.push_back(Random::onUnitSphere().x);
        }
        return out;
    };
    Random::InitState(42);
    EXPECT_EQ(Random::seed(), 42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, SequenceForASeedIsStableAcrossBuilds) {
    // Recorded once; a change here breaks every seeded replay and trace.
    Random::InitState(1);
    // The order matters as well as the values: one extra draw inside Range would shift the list.
    const int expected[] = {845, 139, 124, 368, 263, 313, 491, 341};
    for (int value : expected) EXPECT_EQ(Random::Range(0, 1000), value);
}

TEST_F(RandomTest, GeometricSamplesHaveTheRightShape) {
    Vector3 sphereSum;
    Vector3 surfaceSum;
    float circleX = 0.0f;
    int innerHalf = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-5f);
        // Choosing the radius evenly instead of by volume would crowd points near the centre and
        // put about 79 percent of them here.
        if (inside.magnitude() < 0.7937f) ++innerHalf;  // radius holding half the volume
        sphereSum += inside;
        const Vector3 surface = Random::onUnitSphere();
        ASSERT_NEAR(surface.magnitude(), 1.0f, 1e-4f);
        surfaceSum += surface;
        const engine::Vector2 disc = Random::insideUnitCircle();
        ASSERT_LE(disc.magnitude(), 1.0f + 1e-5f);
        circleX += disc.x;
        const engine::Quaternion q = Random::rotationUniform();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-4f);
    }
    EXPECT_LT((sphereSum / kSamples).magnitude(), 0.02f);
    // Unbiased directions cancel out. With 20000 samples the mean is typically about 0.007 long,
    // so 0.03 leaves room for chance but not for a lean to one side.
    EXPECT_LT((surfaceSum / kSamples).magnitude(), 0.03f);
    EXPECT_NEAR(circleX / kSamples, 0.0f, 0.02f);
    EXPECT_NEAR(static_cast<float>(innerHalf) / kSamples, 0.5f, 0.02f);
}

TEST_F(RandomTest, ColorHsvRespectsRanges) {
    for (int i = 0; i < 1000; ++i) {
        // The arguments are minimum and maximum pairs for hue, saturation, value and alpha. Equal
        // ends pin saturation to 1 and value to 0.5, while hue is left free.
        const engine::Color c = Random::ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.2f, 0.4f);
        float h = 0, s = 0, v = 0;
        engine::Color::RGBToHSV(c, h, s, v);
        ASSERT_NEAR(s, 1.0f, 1e-4f);
        ASSERT_NEAR(v, 0.5f, 1e-4f);
        // Alpha takes no part in the HSV conversion, so it is held to its limits without the slack
        // given above.
        ASSERT_GE(c.a, 0.2f);
        ASSERT_LE(c.a, 0.4f);
    }
}

}  // namespace
