// UI and animation helpers: the flashing alert, the pulse, the self-scrolling list, the tilt parallax, the
// scroll bar reset and the animator helpers.
#include <set>

#include <gtest/gtest.h>

#include "core/UiHelpers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "tests/core/ComponentTestKit.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Blue is the channel to watch, because it is the one that separates white from yellow. A phase
// lasts 0.5 s, so at 0.75 s the colour is half way back and blue is near the middle.
TEST(AlertTextColor, FlashesWhiteToYellowAndRestartsFromWhite) {
    engine::testing::World world;
    GameObject* go = comptest::Object("Alert", false);
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* alert = go->AddComponent<AlertTextColor>();
    // Assigned while the object is inactive, so the flash has its text when it is first enabled.
    alert->alertText = text;
    go->SetActive(true);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(text->color.b, AlertTextColor::kYellow.b, 0.1f);  // a phase lasts flashSpeed
    world.AdvanceSeconds(0.25f);
    EXPECT_GT(text->color.b, 0.3f);  // on its way back to white
    EXPECT_LT(text->color.b, 0.7f);
    go->SetActive(false);
    go->SetActive(true);
    world.StepFrames(1);
    EXPECT_GT(text->color.b, 0.8f);  // white to yellow again, from the start
}

TEST(Pulsator, PulseScaleReplacesThePulseAndStopKeepsTheScale) {
    engine::testing::World world;
    GameObject* go = comptest::Object("Button", false);
    auto* pulse = go->AddComponent<Pulsator>();
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);  // a second enable does not stack a second pulse
    world.StepFrames(1);
    // Kill returns how many tweens it stopped, so 1 shows that the second enable replaced the
    // first pulse. It also clears the way for the explicit pulse below.
    EXPECT_EQ(engine::Tweens::Kill(go->transform()), 1);
    pulse->pulseScale(1.5f, 0.5f);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(go->transform().localScale().x, 1.5f, 0.02f);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.02f);  // yoyo back within one more half-cycle
    // At 1.0 s the scale is back at 1, and 0.2 s later it is growing again. Stopping there must
    // hold that in-between value, neither resetting it nor finishing the cycle.
    world.AdvanceSeconds(0.2f);
    pulse->stopPulsing();
    const float held = go->transform().localScale().x;
    EXPECT_GT(held, 1.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, held);
    EXPECT_FALSE(pulse->myTween.IsActive());
}

TEST(AutoScroller, IdleAtHalfHeightAndHeadsForTheFarEndOtherwise) {
    engine::testing::World world;
    engine::testing::UiKit kit{world};
    engine::ui::Canvas* canvas = kit.MakeCanvas();
    engine::ui::RectTransform* view = engine::testing::UiKit::MakeRect("List", canvas->transform(), {0, 0}, {200, 200});
    auto* scroll = view->gameObject().AddComponent<engine::ui::ScrollRect>();
    view->gameObject().AddComponent<engine::ui::Image>();
    // The content is 600 high in a 200 high view, which leaves 400 to scroll. Without that excess
    // the normalized position would mean nothing.
    engine::ui::RectTransform* content = engine::testing::UiKit::MakeRect("Content", *view, {0, 0}, {200, 600});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    auto* scroller = view->gameObject().AddComponent<AutoScroller>();
    scroller->scrollRect = scroll;
    world.StepFrames(1);
    // Position 1 is the top and 0 the bottom. Exactly in the middle neither end is farther, so no
    // tween may start.
    scroll->SetVerticalNormalizedPosition(0.5f);
    world.StepFrames(3);
    EXPECT_FALSE(scroller->tween.IsActive());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.4f);  // below the middle: heads for the top
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(scroller->tween.IsActive());
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.4f);
    // Set while the upward tween is still active, so the scroller has to give up its old target
    // and turn round.
    scroll->SetVerticalNormalizedPosition(0.7f);  // above it: heads for the bottom
    world.AdvanceSeconds(2.0f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.7f);
}

TEST(TiltMoveForeground, FollowsSidewaysTiltFromItsRestPosition) {
    engine::testing::World world;
    GameObject* image = comptest::Object("Foreground");
    // Placed before the component is created, because the position found at its start becomes the
    // rest position that offsets are added to.
    image->transform().SetLocalPosition({5, 2, 0});
    auto* tilt = comptest::Wired<TiltMoveForeground>("Tilt", [&](auto& t) { t.foregroundImage = &image->transform(); });
    engine::InputInjector::SetAcceleration({0.5f, 0, -1});
    // Long enough for the movement to settle. A sideways tilt of 0.5 shifts the image by 15, from
    // x = 5 to 20, while y stays at 2.
    world.AdvanceSeconds(3.0f);
    EXPECT_NEAR(image->transform().localPosition().x, 5.0f + 15.0f, 0.1f);
    EXPECT_NEAR(image->transform().localPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(tilt->originalPosition, Vector3(5, 2, 0));
    // The injected tilt is shared input state, so it is set back to lying flat for later tests.
    engine::InputInjector::SetAcceleration({0, 0, -1});
}

TEST(SetMinAplhaForUnevenShapeClick, OnlyOpaquePixelsTakeClicks) {
    engine::testing::World world;
    GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>("Shape");
    auto* image = go->AddComponent<engine::ui::Image>();
    go->AddComponent<SetMinAplhaForUnevenShapeClick>();
    world.StepFrames(1);
    // Checks the setting only: pixels with an alpha below 0.5 should let clicks through to what
    // lies behind.
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.5f);
}

TEST(SlideIns, RectsSlideToZeroInAPausedGameAndTheScrollBarStaysAtOne) {
    engine::testing::World world;
    engine::Time::SetTimeScale(0.0f);
    GameObject* panel = engine::GameObject::CreateWith<engine::ui::RectTransform>("Panel");
    panel->SetActive(false);
    // Set while inactive, so the slide starts from here on enabling. Only y may move to 0; x has
    // to stay at 10.
    panel->transform().SetLocalPosition({10, -300, 0});
    panel->AddComponent<ResetRectTransformLocalPositionOnEnable>();
    panel->SetActive(true);
    GameObject* barGo = engine::GameObject::CreateWith<engine::ui::RectTransform>("Bar");
    barGo->SetActive(false);
    barGo->transform().SetLocalPosition({0, 120, 0});
    auto* bar = barGo->AddComponent<engine::ui::Scrollbar>();
    bar->SetValue(0.2f);
    auto* keeper = barGo->AddComponent<SetScrollbarValueToOneOnEnable>();
    barGo->SetActive(true);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // Moves the value away from 1 again, so that the reset on disabling is tested apart from the
    // one on enabling.
    bar->SetValue(0.3f);
    barGo->SetActive(false);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    barGo->SetActive(true);
    keeper->RectMove();
    world.AdvanceSeconds(0.6f);  // unscaled: they slide although time stands still
    EXPECT_NEAR(panel->transform().localPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(panel->transform().localPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(barGo->transform().localPosition().y, 0.0f, 1e-3f);
    // Restores the global time scale, which would otherwise leave later tests paused.
    engine::Time::SetTimeScale(1.0f);
}

// Two looping states joined by the Open flag: true leads from Idle to Fly and false leads back.
// The zero durations mean there is no blend to wait for.
constexpr const char* kFlyer = R"({
  "parameters": [{"name": "FlyAnimation", "type": "float"}, {"name": "Open", "type": "bool"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "transitions": [{"to": "Fly", "conditions": [{"parameter": "Open", "mode": "if"}], "duration": 0}]},
    {"name": "Fly", "length": 1.0, "loop": true,
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Open", "mode": "ifNot"}], "duration": 0}]}]}]
})";

TEST(AnimatorHelpers, RandomPoseIsZeroToTwoAndToggleFlipsTheBool) {
    engine::testing::World world;
    GameObject* go = comptest::Object("Flyer", false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(kFlyer, "inline"));
    // Attached to Fly alone, so a new pose is drawn on entering that state, and each round of the
    // loop has to leave it and come back.
    animator->AddStateBehaviour<RandomAnimationStateBehaviour>("Fly");
    auto* toggle = go->AddComponent<SetAnimatorBoolToPassedString>();
    auto* keep = go->AddComponent<PreserveAnimatorOnDisable>();
    go->SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(animator->keepAnimatorStateOnDisable);
    EXPECT_EQ(keep->anim.get(), animator);
    std::set<int> seen;
    // If the three poses are equally likely, the chance that 60 entries miss one is about 3 *
    // (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        toggle->ToggleBool("Open");  // into the flying state ...
        world.StepFrames(2);
        const float pose = animator->GetFloat("FlyAnimation");
        // Casting to int and back changes any fraction, so this passes for whole numbers only.
        EXPECT_EQ(pose, static_cast<float>(static_cast<int>(pose)));
        seen.insert(static_cast<int>(pose));
        toggle->ToggleBool("Open");  // ... and out again
        world.StepFrames(2);
    }
    // Compares the whole set, so a pose outside 0 to 2 fails as surely as one that never came up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
