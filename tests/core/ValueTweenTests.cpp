/*
 * Tests value animation from the bottom up: the easing curves as plain functions, the coroutine
 * that feeds eased values to a callback, and the camera circle fade driven by such values. The
 * tween tests record each value handed out and judge the sequence after advancing the world's
 * clock. The fade tests follow the radius from the component to its material. Tweens run on a host
 * component, so frames must be stepped for them to progress, and they stop when the host is
 * destroyed.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/CameraCircleFade.h"
#include "core/CameraExtension.h"
#include "core/Easing.h"
#include "core/Test.h"
#include "core/ValueTweenExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;
using Type = Easing::Type;

// Linear plus nine families of three makes 28 entries. A curve added to the table has to be added
// here too, or the size comparison fails.
constexpr Type kAllTypes[] = {
    Type::Linear,           Type::QuadraticIn,    Type::QuadraticOut,    Type::QuadraticInOut,
    Type::CubicIn,          Type::CubicOut,       Type::CubicInOut,      Type::QuarticIn,
    Type::QuarticOut,       Type::QuarticInOut,   Type::SinusoidalIn,    Type::SinusoidalOut,
    Type::SinusoidalInOut,  Type::ExponentialIn,  Type::ExponentialOut,  Type::ExponentialInOut,
    Type::CircularIn,       Type::CircularOut,    Type::CircularInOut,   Type::ElasticIn,
    Type::ElasticOut,       Type::ElasticInOut,   Type::BackIn,          Type::BackOut,
    Type::BackInOut,        Type::BounceIn,       Type::BounceOut,       Type::BounceInOut,
};

TEST(EasingTest, TableHasEveryCurveAndEachRunsFromZeroToOne) {
    const auto& table = Easing::interpolation();
    EXPECT_EQ(table.size(), std::size(kAllTypes));
    for (Type type : kAllTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto it = table.find(type);
        ASSERT_NE(it, table.end());
        // The ends are compared with a small tolerance, since curves built on sines, powers or
        // roots may miss 0 and 1 by a rounding error.
        EXPECT_NEAR(it->second(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(it->second(1.0f), 1.0f, 1e-5f);
    }
}

TEST(EasingTest, CurvesMatchTheirEquationsInside) {
    struct Case {
        Type type;
        float k;
        float expected;
    };
    // The expected values can be worked out by hand. QuarticInOut at 0.75 is 1 - 8 * 0.25^4 =
    // 0.96875, CircularIn at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and BounceIn at 0.5 is 1 -
    // BounceOut(0.5) = 1 - 0.765625. The Back and Elastic rows leave the range 0 to 1 on purpose:
    // the raw curves overshoot.
    const Case cases[] = {
        {Type::QuadraticIn, 0.5f, 0.25f},       {Type::QuadraticOut, 0.5f, 0.75f},
        {Type::QuadraticInOut, 0.25f, 0.125f},  {Type::CubicOut, 0.5f, 0.875f},
        {Type::QuarticInOut, 0.75f, 0.96875f},   {Type::SinusoidalInOut, 0.5f, 0.5f},
        {Type::ExponentialIn, 0.5f, 0.03125f},  {Type::ExponentialInOut, 0.5f, 0.5f},
        {Type::CircularOut, 1.0f, 1.0f},        {Type::CircularIn, 0.6f, 0.2f},
        {Type::BackIn, 0.5f, -0.0876975f},      {Type::BackOut, 0.5f, 1.0876975f},
        {Type::BounceOut, 0.5f, 0.765625f},     {Type::BounceIn, 0.5f, 0.234375f},
        {Type::BounceInOut, 0.5f, 0.5f},        {Type::ElasticOut, 0.2f, 1.25f},
    };
    const auto& table = Easing::interpolation();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(table.at(c.type)(c.k), c.expected, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Easing::Back::s2, Easing::Back::s * 1.525f);
}

class ValueTweenTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the world has to stay above host, whose
    // initialiser already creates an object in it.
    engine::testing::World world;
    engine::MonoBehaviour* host = GameObject::Create("Host")->AddComponent<engine::MonoBehaviour>();
    std::vector<float> values;

    // The returned callback captures the fixture by pointer and appends to values, so it may be
    // used only while the fixture lives.
    std::function<void(float)> Record() {
        return [this](float v) { values.push_back(v); };
    }
};

TEST_F(ValueTweenTest, LinearTweenRisesWithTimeAndEndsExactlyAtEnd) {
    world.StepFrames(1);  // a frame time to grow by
    ValueTweenExtension::Tween(*host, 0.0f, 1.2f, 5.0f, Record(), Type::Linear);
    ASSERT_EQ(values.size(), 1u) << "the first value goes out in the starting frame";
    EXPECT_EQ(values[0], 0.0f);
    world.AdvanceSeconds(2.5f);
    // At 60 frames a second 2.5 seconds give about 150 values, so more than 100 proves one per
    // frame rather than a few coarse steps.
    ASSERT_GT(values.size(), 100u);
    // Half of the 5 seconds gives half of 1.2. One frame adds only 0.004, so the tolerance leaves
    // room for a few frames of offset.
    EXPECT_NEAR(values.back(), 0.6f, 0.02f);
    world.AdvanceSeconds(3.0f);
    // The growth is strict, so handing out the end value twice would fail here as well.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]) << i;
    EXPECT_EQ(values.back(), 1.2f);
    const std::size_t count = values.size();
    world.StepFrames(10);
    EXPECT_EQ(values.size(), count) << "the tween ended";
}

TEST_F(ValueTweenTest, OvershootingCurvesStayInsideTheRange) {
    for (Type type : {Type::BackIn, Type::ElasticIn, Type::ElasticOut, Type::BackOut, Type::BackInOut}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each tween lasts 1 second and the world advances 1.2, so the previous one is over and
        // cannot add values after this clear.
        values.clear();
        ValueTweenExtension::Tween(*host, 2.0f, 4.0f, 1.0f, Record(), type);
        world.AdvanceSeconds(1.2f);
        ASSERT_FALSE(values.empty());
        for (float v : values) {
            EXPECT_GE(v, 2.0f);
            EXPECT_LE(v, 4.0f);
        }
        EXPECT_EQ(values.back(), 4.0f);
    }
    // BackIn dips below zero first: clamped, so the early values hold the start value.
    values.clear();
    // One second of five is k = 0.2, where BackIn gives about -0.046. The curve turns positive
    // only near k = 0.63, so each value recorded in this second is clamped to 0.
    ValueTweenExtension::Tween(*host, 0.0f, 1.2f, 5.0f, Record(), Type::BackIn);
    world.AdvanceSeconds(1.0f);
    for (float v : values) EXPECT_EQ(v, 0.0f);
}

TEST_F(ValueTweenTest, WithoutCallbackEndsAtOnceWithoutCompleting) {
    // The flag staying false shows that a missing value callback also suppresses the completion
    // callback, although twice the duration passes.
    bool completed = false;
    host->StartCoroutine(ValueTweenExtension::RunTween(0.0f, 1.0f, 0.5f, nullptr, [&] { completed = true; },
                                                       Type::QuadraticIn));
    ValueTweenExtension::Tween(*host, 0.0f, 1.0f, 0.5f, nullptr, Type::Linear);
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(completed);
}

TEST_F(ValueTweenTest, CompletionRunsAfterTheExactEndValue) {
    // The completion callback copies the values seen so far. Equal sizes at the end then prove
    // that nothing is handed out after completion.
    std::vector<float> atCompletion;
    host->StartCoroutine(ValueTweenExtension::RunTween(1.0f, 0.0f, 0.5f, Record(),
                                                       [&] { atCompletion = values; }, Type::CubicOut));
    world.AdvanceSeconds(1.0f);
    ASSERT_FALSE(atCompletion.empty());
    EXPECT_EQ(atCompletion.back(), 0.0f);
    EXPECT_EQ(atCompletion.size(), values.size());
}

TEST_F(ValueTweenTest, PauseHoldsTheTweenAndItsHostTakesItAlong) {
    ValueTweenExtension::Tween(*host, 0.0f, 1.0f, 1.0f, Record(), Type::Linear);
    world.AdvanceSeconds(0.5f);
    engine::Time::SetTimeScale(0.0f);
    world.StepFrames(1);  // hands out the value of the time already run
    const float before = values.back();
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(values.back(), before);
    // Time runs again before the host is destroyed, so the silence that follows comes from the
    // destruction and not from the pause.
    engine::Time::SetTimeScale(1.0f);
    engine::DestroyImmediate(&host->gameObject());
    const std::size_t count = values.size();
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(values.size(), count);
}

class CircleFadeTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // The tag matters to the demo test, which never passes this camera to the component it starts.
    // As in the tween fixture, the world must be declared first.
    engine::Camera* cam = [] {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    }();
};

TEST_F(CircleFadeTest, FadeInRevealsOverItsDurationAndReusesTheFade) {
    CameraExtension::FadeIn(*cam, 2.0f, Type::Linear);
    CameraCircleFade* fade = cam->GetComponent<CameraCircleFade>();
    ASSERT_NE(fade, nullptr);
    world.AdvanceSeconds(1.0f);
    ASSERT_NE(fade->_mtl, nullptr);
    EXPECT_EQ(fade->_mtl->shader, CameraCircleFade::kShader);
    // After 1 of 2 seconds the linear fade has opened half of the full radius 1.2.
    EXPECT_NEAR(fade->_mtl->GetFloat("_Radius"), 0.6f, 0.03f);
    world.AdvanceSeconds(1.2f);
    EXPECT_EQ(fade->radius, 1.2f);
    EXPECT_EQ(fade->_mtl->GetFloat("_Radius"), 1.2f);

    // The first fade has ended with its circle open at 1.2. The second must use the same component
    // and close the circle at once, before another frame runs.
    CameraExtension::FadeIn(*cam, 1.0f, Type::QuadraticOut);
    EXPECT_EQ(cam->GetComponents<CameraCircleFade>().size(), 1u);
    EXPECT_EQ(CameraExtension::camFade(*cam), fade);
    EXPECT_EQ(fade->radius, 0.0f) << "a new fade starts from a closed circle";
}

TEST_F(CircleFadeTest, IdleFadeSendsNothingUntilItsRadiusChanges) {
    // The camera has no fade component yet, so this call has to supply one. Its material does not
    // exist until there is a radius to send.
    CameraCircleFade* fade = CameraExtension::camFade(*cam);
    world.StepFrames(5);
    EXPECT_EQ(fade->_mtl, nullptr);
    fade->radius = 0.5f;
    world.StepFrames(1);
    ASSERT_NE(fade->_mtl, nullptr);
    // The component's own copy of the radius now equals the public one, which is the state in
    // which nothing needs sending.
    EXPECT_EQ(fade->_radius, 0.5f);
    fade->_mtl->SetFloat("_Radius", -1.0f);  // would be overwritten by a resend
    world.StepFrames(3);
    EXPECT_EQ(fade->_mtl->GetFloat("_Radius"), -1.0f);

    CameraCircleFade* fresh = GameObject::Create("Other")->AddComponent<CameraCircleFade>();
    // Called by hand without stepping a frame or changing the radius, so rendering alone has to
    // create the material.
    fresh->OnRenderImage();
    ASSERT_NE(fresh->_mtl, nullptr) << "the first rendered frame makes the material";
    EXPECT_EQ(fresh->renderedPasses(), 1);
}

TEST_F(CircleFadeTest, DemoComponentFadesTheMainCameraInFiveSeconds) {
    // The leading colons are needed: inside a fixture the bare name Test means the base class
    // ::testing::Test. Linear easing makes the half-time radius a plain half of 1.2.
    comptest::Wired<::Test>("Demo", [](::Test& t) { t.easing = Type::Linear; });
    world.StepFrames(1);
    CameraCircleFade* fade = cam->GetComponent<CameraCircleFade>();
    ASSERT_NE(fade, nullptr);
    world.AdvanceSeconds(2.5f);
    EXPECT_NEAR(fade->radius, 0.6f, 0.03f);
    // Together with the first wait this makes 5.2 seconds, just past the end of the fade, where
    // the radius has to be exact.
    world.AdvanceSeconds(2.7f);
    EXPECT_EQ(fade->radius, 1.2f);
}

}  // namespace
