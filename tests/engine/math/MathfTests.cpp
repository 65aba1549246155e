/*
 * Checks the scalar helpers: wrapping, angles, rounding, interpolation, damping, powers of two and
 * noise. Most groups run a table of cases and print the inputs on failure. The stepping helpers
 * are run in loops that feed each result back in, so the tests cover the whole path to the target
 * and not just a single call. Angle helpers choose the short way round but do not wrap what they
 * return, which several expected values depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/testing/CaseName.h"

using engine::Mathf;

namespace {

struct WrapCase {
    float t;
    float length;
    float expected;
};

TEST(Mathf, RepeatWrapsIntoZeroToLengthIncludingNegatives) {
    // Negative input wraps upwards instead of keeping its sign as fmod does: -1 with length 3
    // gives 2, and -725 + 3 * 360 = 355. The length itself is excluded, so 3 gives 0.
    const WrapCase cases[] = {
        {5.0f, 3.0f, 2.0f},      {-1.0f, 3.0f, 2.0f},     {-3.0f, 3.0f, 0.0f},   {3.0f, 3.0f, 0.0f},
        {-0.25f, 1.0f, 0.75f},   {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {0.0f, 5.0f, 0.0f},
        {-725.0f, 360.0f, 355.0f},
    };
    for (const WrapCase& c : cases)
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-4f) << "Repeat(" << c.t << ", " << c.length << ")";
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    // The wave repeats every twice the length, here 4. So 5.5 reads as 1.5, 3 is on the way down
    // at 4 - 3 = 1, and -3.5 reads as 0.5.
    const WrapCase cases[] = {
        {0.0f, 2.0f, 0.0f},  {1.0f, 2.0f, 1.0f},  {2.0f, 2.0f, 2.0f},   {3.0f, 2.0f, 1.0f},  {4.0f, 2.0f, 0.0f},
        {5.5f, 2.0f, 1.5f},  {-1.0f, 2.0f, 1.0f}, {-2.0f, 2.0f, 2.0f},  {-3.5f, 2.0f, 0.5f},
    };
    for (const WrapCase& c : cases)
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.expected, 1e-4f) << "PingPong(" << c.t << ", " << c.length << ")";
}

TEST(Mathf, DeltaAngleIsShortestSignedTurnInHalfOpenRange) {
    struct Case {
        float current, target, expected;
    };
    // An exact half turn is reported as +180 whichever way it is asked, as in {180, 0} and {0,
    // -180}. Whole turns drop out first: 540 acts as 180.
    const Case cases[] = {
        {0, 90, 90},     {90, 0, -90},   {10, 350, -20}, {350, 10, 20},  {0, 180, 180}, {180, 0, 180},
        {0, -180, 180},  {0, -190, 170}, {0, 540, 180},  {720, 30, 30},  {-45, 45, 90}, {0, 181, -179},
    };
    for (const Case& c : cases) {
        const float delta = Mathf::DeltaAngle(c.current, c.target);
        EXPECT_NEAR(delta, c.expected, 1e-3f) << "DeltaAngle(" << c.current << ", " << c.target << ")";
        EXPECT_GT(delta, -180.0f);
        // Without slack, because a result slightly above 180 would still pass the tolerance check.
        EXPECT_LE(delta, 180.0f);
    }
}

TEST(Mathf, AngleHelpersTurnTheShortWay) {
    // The result continues from the start angle: 350 + 20 * 0.5 = 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-3f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-3f);
    // The step of 30 exceeds the 20 degrees left, so the target itself comes back as 10 and not as
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Adding 0.5 and truncating
    // would give 3 for the first.
    const Case cases[] = {
        {2.5f, 2},  {3.5f, 4},   {0.5f, 0},   {1.5f, 2},   {-2.5f, -2}, {-3.5f, -4},
        {2.4f, 2},  {2.6f, 3},   {-0.4f, 0},  {-1.6f, -2}, {7.0f, 7},   {-0.5f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << "RoundToInt(" << c.value << ")";
        // A negative zero from Round, as for -0.4, still compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << "Round(" << c.value << ")";
    }
    // Floor goes towards negative infinity; a plain cast would turn -1.5 into -1.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero counts as positive too, so a test of the sign bit would not do.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, InterpolationClampsWhereNamed) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero; the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
    // An empty list answers 0. The type is spelled out because bare braces would not name the
    // element type.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, MoveTowardsLandsExactlyOnTarget) {
    struct Case {
        float from, to, step;
    };
    // Upwards, downwards, already at the target, and a step longer than the whole distance.
    const Case cases[] = {{0.0f, 1.0f, 0.3f}, {5.0f, -2.25f, 0.7f}, {-1.0f, -1.0f, 0.5f}, {0.1f, 0.2f, 10.0f}};
    for (const Case& c : cases) {
        float value = c.from;
        int steps = 0;
        // The exact comparison is intended, since the last step must return the target itself. The
        // cap ends the loop if that never happens.
        while (value != c.to && steps < 1000) {
            const float next = Mathf::MoveTowards(value, c.to, c.step);
            EXPECT_LE(std::fabs(next - value), c.step + 1e-5f);
            value = next;
            ++steps;
        }
        EXPECT_EQ(value, c.to) << "from " << c.from;
        // A distance of 1 in steps of 0.3 is 3.33 and takes 4 calls; starting on the target takes
        // none. The small subtraction keeps a quotient that rounds just above a whole number from
        // demanding one call more.
        EXPECT_EQ(steps, static_cast<int>(std::ceil(std::fabs(c.to - c.from) / c.step - 1e-4f)));
    }
}

struct DampCase {
    float from, to, smoothTime, maxSpeed, deltaTime;
    float initialVelocity = 0.0f;  // towards the target
};

class MathfSmoothDamp : public ::testing::TestWithParam<DampCase> {};

TEST_P(MathfSmoothDamp, ConvergesMonotonicallyWithoutOvershoot) {
    const DampCase c = GetParam();
    // Multiplying by this sign lets the same checks serve rising and falling cases. Equal ends
    // give -1, which does no harm as the value should not move.
    const float direction = c.to > c.from ? 1.0f : -1.0f;
    float value = c.from;
    float velocity = c.initialVelocity * direction;
    // Ten simulated seconds, with value and velocity carried from call to call. The case limited
    // to 20 units per second needs at least five of them to cover its 100 units.
    for (float t = 0.0f; t < 10.0f; t += c.deltaTime) {
        const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        ASSERT_GE((next - value) * direction, -1e-6f) << "moved away at t=" << t;
        // No tolerance here: even the smallest overshoot fails, while the check above allows for
        // rounding.
        ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at t=" << t;
        if (c.initialVelocity == 0.0f) {
            // The bound is finite only for the case with a maximum speed of 20, where it is about
            // 0.333 per step.
            ASSERT_LE(std::fabs(next - value), c.maxSpeed * c.deltaTime + 1e-4f) << "exceeded max speed at t=" << t;
        }
        value = next;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
}

// The fourth case uses a time step ten times its smoothing time, where a crude integration would
// become unstable.
INSTANTIATE_TEST_SUITE_P(Cases, MathfSmoothDamp,
                         ::testing::Values(DampCase{0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
                                           DampCase{10.0f, -4.0f, 0.5f, Mathf::Infinity, 1.0f / 60.0f},
                                           DampCase{0.0f, 100.0f, 0.2f, 20.0f, 1.0f / 60.0f},
                                           DampCase{0.0f, 1.0f, 0.05f, Mathf::Infinity, 0.5f},
                                           DampCase{3.0f, 3.0f, 0.3f, Mathf::Infinity, 1.0f / 30.0f},
                                           // Arriving fast: the spring alone would carry it past the target.
                                           DampCase{0.0f, 1.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f, 60.0f},
                                           DampCase{5.0f, 0.0f, 1.0f, Mathf::Infinity, 0.1f, 40.0f}),
                         [](const auto& p) {
                             return engine::testing::IndexedCaseName(p.index, p.param.from, "to", p.param.to, "in",
                                                                      p.param.smoothTime);
                         });

TEST(Mathf, SmoothDampWithZeroDeltaTimeChangesNothing) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
    // The velocity is state that the caller carries between calls, so it must survive this call
    // exactly.
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, SmoothDampAngleTakesTheShortWayRound) {
    float angle = 350.0f;
    // Declared outside the loop because each frame continues from the velocity the last one left.
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The target 10 is approached as 350 + 20 = 370, and the angle is not wrapped back.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, PowerOfTwoHelpers) {
    struct Case {
        int value, closest;
        bool isPower;
    };
    // Ties go up: 3 becomes 4, 6 becomes 8 and 96 becomes 128. Zero and negative values answer 1
    // and are not powers of two.
    const Case cases[] = {{0, 1, false},   {1, 1, true},  {3, 4, false},   {5, 4, false},       {6, 8, false},
                          {64, 64, true},  {96, 128, false}, {1000, 1024, false}, {-4, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The allowed difference grows with the operands, so 0.5 is negligible at a million, while
    // 1e-6 is too far from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndVaried) {
    std::vector<float> samples;
    // Steps of 0.37 and 0.41 shift the position inside the lattice cell from sample to sample, and
    // the range includes negative coordinates.
    for (float x = -20.0f; x < 20.0f; x += 0.37f) {
        for (float y = -5.0f; y < 5.0f; y += 0.41f) {
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // Limits the slope to about 10 per unit, which would expose a seam between cells or
            // where x changes sign.
            EXPECT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f) << "jump at " << x << ", " << y;
            samples.push_back(n);
        }
    }
    float mean = 0.0f;
    for (float n : samples) mean += n;
    mean /= static_cast<float>(samples.size());
    float variance = 0.0f;
    for (float n : samples) variance += (n - mean) * (n - mean);
    variance /= static_cast<float>(samples.size());
    EXPECT_NEAR(mean, 0.5f, 0.05f);
    // Together with the mean this rules out a flat field of 0.5, which would pass the range and
    // smoothness checks.
    EXPECT_GT(variance, 0.005f);
    // Lattice points sit at the midpoint; the field is the same on every call.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    // Swapping the coordinates must matter, so the field is not mirrored along its diagonal.
    EXPECT_NE(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(2.7f, 1.3f));
}

}  // namespace
