/*
 * Exercises the message panel from setup through sliding in, showing and sliding out, with its
 * placement, timers, buttons and texts. The fixture owns a world and a canvas; Ready builds a
 * panel and steps one frame so that it sets itself up, and Show starts a message. Tests then
 * advance the clock and read the panel's state, position and texts. Slides last about a second, so
 * 1.05 s is used to get past one and 0.5 s to land in the middle of one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/KELUIPanel.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/core/PanelTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::Vector2;
using paneltest::PanelSpec;
using paneltest::Position;

// Canvas size in pixels. The expected positions below are built from it.
constexpr float W = 1280, H = 720;
// A 100 x 50 panel on a canvas with scale factor 2 measures 200 x 100 pixels.
constexpr float w = 200, h = 100;

class PanelTest : public ::testing::Test {
protected:
    // Must stay above canvas, since members are initialised in order and MakeCanvas creates an
    // object in this world.
    engine::testing::World world;
    engine::GameObject* canvas = paneltest::MakeCanvas();

    // The frame matters: the panel measures itself, works out its positions and goes inactive
    // before the test sees it.
    KELUIPanel* Ready(PanelSpec spec = {}) {
        KELUIPanel* panel = paneltest::MakePanel(*canvas, spec);
        world.StepFrames(1);
        return panel;
    }
    // Fills in the arguments that most tests do not care about. The content template is passed
    // empty, so only the heading carries text.
    void Show(KELUIPanel& panel, std::string heading, int autoHide = KELUIPanel::kNoAutoHide,
              std::function<std::string()> value = nullptr, std::function<void(bool)> result = nullptr,
              ShowAnimationType anim = ShowAnimationType::none) {
        panel.initMessageWithParameters(std::move(value), 0, std::move(heading), "", autoHide, anim, nullptr, nullptr,
                                        std::move(result));
    }
};

// Expected pixel positions of the panel's centre. Top, for example, hides at y = 720 + 50 = 770,
// just above the canvas, and shows at 720 - 50 = 670, flush with its edge.
struct PlacementCase {
    PlacementLocation placement;
    Vector2 hidden;
    Vector2 shown;
};

// The rest position of the panel (its anchored spot) is the canvas centre.
const PlacementCase kPlacements[] = {
    {PlacementLocation::Top, {W / 2, H + h / 2}, {W / 2, H - h / 2}},
    {PlacementLocation::TopLeft, {w / 2, H + h / 2}, {w / 2, H - h / 2}},
    {PlacementLocation::TopRight, {W - w / 2, H + h / 2}, {W - w / 2, H - h / 2}},
    {PlacementLocation::MiddleLeft, {-w / 2, H / 2}, {w / 2, H / 2}},
    {PlacementLocation::MiddleRight, {W + w / 2, H / 2}, {W - w / 2, H / 2}},
    {PlacementLocation::Middle, {W / 2, H / 2}, {W / 2, H / 2}},
    {PlacementLocation::Bottom, {W / 2, -h / 2}, {W / 2, h / 2}},
    {PlacementLocation::BottomLeft, {w / 2, -h / 2}, {w / 2, h / 2}},
    {PlacementLocation::BottomRight, {W - w / 2, -h / 2}, {W - w / 2, h / 2}},
    {PlacementLocation::none, {W / 2, H / 2}, {W / 2, H / 2}},
};

class PlacementTest : public PanelTest, public ::testing::WithParamInterface<PlacementCase> {};

// Follows one full cycle per placement: hidden and idle, sliding in, showing, then back to the
// same hidden spot and inactive.
TEST_P(PlacementTest, PanelRestsBeyondItsEdgeAndSlidesToItsShownAnchor) {
    const PlacementCase c = GetParam();
    KELUIPanel* panel = Ready({"Panel", c.placement, c.placement});
    EXPECT_EQ(panel->imageRect.width, w);
    EXPECT_EQ(panel->imageRect.height, h);
    EXPECT_EQ(panel->initialPosition, c.hidden);
    EXPECT_EQ(panel->finalPosition, c.shown);
    // The panel already sits at its hidden spot before the first message, so the first slide
    // starts from outside the edge.
    EXPECT_EQ(Position(*panel), c.hidden);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->messageState, KELMessageState::idle);

    Show(*panel, "hello");
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // The state changes within the call itself, before a frame runs.
    EXPECT_EQ(panel->messageState, KELMessageState::animatingIn);
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing);
    EXPECT_EQ(Position(*panel), c.shown);

    panel->hidePanel(nullptr);
    // The panel is switched off only after the slide out has finished, so the wait comes before
    // the last checks.
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(panel->messageState, KELMessageState::idle);
    EXPECT_EQ(Position(*panel), c.hidden);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// Test names must be unique, and the enum's number gives that as long as each placement has one
// row.
INSTANTIATE_TEST_SUITE_P(EveryPlacement, PlacementTest, ::testing::ValuesIn(kPlacements), [](const auto& p) {
    return "Placement" + std::to_string(static_cast<int>(p.param.placement));
});

// Offsets are fractions of the canvas: 0.1 of 1280 is 128 pixels and -0.05 of 720 is -36. They
// shift where the panel is shown and leave its hidden position alone.
TEST_F(PanelTest, OffsetsMoveOnlyTheShownPositionAndScaleOnce) {
    KELUIPanel* top = paneltest::MakePanel(*canvas, {"Top", PlacementLocation::Top, PlacementLocation::Top});
    top->xOffset = 0.1f;
    top->yOffset = -0.05f;
    KELUIPanel* still = paneltest::MakePanel(*canvas, {"Still", PlacementLocation::none, PlacementLocation::none});
    // With a scale factor of 2 this is 100 and 40 pixels from the centre (640, 360), which gives
    // the (740, 400) expected below.
    paneltest::Rect(still->gameObject()).SetAnchoredPosition({50, 20});
    still->xOffset = 0.1f;
    still->initialScale = 0.5f;
    world.StepFrames(1);
    EXPECT_EQ(top->initialPosition, Vector2(W / 2, H + h / 2));
    EXPECT_EQ(top->finalPosition, Vector2(W / 2 + 128, H - h / 2 - 36));
    EXPECT_EQ(still->initialPosition, Vector2(740, 400)) << "placement none stays where the scene put it";
    EXPECT_EQ(still->finalPosition, Vector2(740 + 128, 400));
    EXPECT_EQ(still->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));

    // A second Init must not convert again. Treating 128 as a fraction would throw the panel far
    // off the canvas, and the measured width would likewise grow if it were scaled twice.
    top->Init();
    EXPECT_EQ(top->xOffset, 128.0f) << "the fractions become pixels once";
    EXPECT_EQ(top->imageRect.width, w);
    EXPECT_EQ(top->finalPosition, Vector2(W / 2 + 128, H - h / 2 - 36));
}

// The most recent request wins. Each half interrupts a slide halfway and then waits for longer
// than both slides need.
TEST_F(PanelTest, AShowDuringAHideEndsShownAndTheReverseEndsHidden) {
    KELUIPanel* panel = Ready();
    Show(*panel, "first");
    world.AdvanceSeconds(1.05f);
    panel->hidePanel(nullptr);
    world.AdvanceSeconds(0.5f);
    Show(*panel, "again");
    // Three seconds is long enough for the interrupted hide to finish, had it still been running,
    // and switch the panel off.
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the earlier hide's completion never lands";
    EXPECT_EQ(Position(*panel), panel->finalPosition);

    Show(*panel, "third");
    world.AdvanceSeconds(0.5f);
    panel->hidePanel(nullptr);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(panel->messageState, KELMessageState::idle);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(Position(*panel), panel->initialPosition);
}

// Two clocks are in play. Slides and fades ignore the time scale so that a panel can open on a
// paused game, while the auto-hide and the emphasis animation follow game time.
TEST_F(PanelTest, TweensRunWhilePausedButAutoHideAndEmphasisWait) {
    KELUIPanel* panel = Ready({"Panel", PlacementLocation::Bottom, PlacementLocation::Bottom});
    panel->startAlpha = 0.0f;
    panel->endScale = 1.5f;
    // Ready has already run the panel's setup, so the changed alpha and scale need another Init to
    // count.
    panel->Init();
    engine::Time::SetTimeScale(0.0f);
    Show(*panel, "paused", 1, nullptr, nullptr, ShowAnimationType::scale);
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing);
    EXPECT_EQ(Position(*panel), panel->finalPosition);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1.0f);
    // Three more seconds of real time, well past the one-second auto-hide, change nothing while
    // the time scale is 0.
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing) << "the auto-hide waits for the game";
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f)) << "so does the emphasis";

    engine::Time::SetTimeScale(1.0f);
    // Game time starts counting here. At 0.45 s the emphasis is under way, and at 0.45 + 0.65 =
    // 1.1 s the one-second auto-hide has fired.
    world.AdvanceSeconds(0.45f);
    EXPECT_NE(panel->transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f)) << "the scale shake runs";
    world.AdvanceSeconds(0.65f);
    EXPECT_EQ(panel->messageState, KELMessageState::animatingOut);
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(panel->messageState, KELMessageState::idle);
    // Hiding undoes the effects too: alpha returns to its start value of 0 and scale from 1.5 to
    // 1.
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3(1, 1, 1));
}

// The countdown starts at the Show call, not when the slide ends: the second message arrives at 2
// s and leaves at 5 s.
TEST_F(PanelTest, AutoHideRestartsWithANewMessageAndNeverRunsForMinusOne) {
    KELUIPanel* panel = Ready();
    Show(*panel, "first", 3);
    world.AdvanceSeconds(2.0f);
    Show(*panel, "second", 3);
    world.AdvanceSeconds(2.5f);  // 4.5 s: past the first message's time
    EXPECT_EQ(panel->messageState, KELMessageState::showing);
    world.AdvanceSeconds(0.6f);  // 5.1 s: 3 s after the second
    EXPECT_EQ(panel->messageState, KELMessageState::animatingOut);
    // Lets the slide out finish, so that the next message starts from an idle panel.
    world.AdvanceSeconds(1.1f);

    Show(*panel, "timed", 2);
    world.AdvanceSeconds(1.0f);
    Show(*panel, "stays", KELUIPanel::kNoAutoHide);
    // Far longer than the 2 s of the replaced message, so a leftover timer would have hidden the
    // panel by now.
    world.AdvanceSeconds(10.0f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing) << "the replaced message's timer is gone";
    EXPECT_EQ(paneltest::Heading(*panel)->text, "stays");
}

// OK reports true and Close reports false, each exactly once, and both start the slide out.
TEST_F(PanelTest, ButtonsByNameInAnyCaseReportTheResultAndHide) {
    KELUIPanel* panel = Ready();
    ASSERT_TRUE(panel->okButton && panel->closeButton);
    EXPECT_EQ(panel->okButtonText->text, "OK");
    EXPECT_EQ(panel->closeButtonText->text, "Close");
    ASSERT_TRUE(panel->headingText && panel->contentText);

    std::vector<bool> results;
    // Both buttons go through the same steps on one panel, which also shows that it can be used
    // again after a hide.
    for (engine::ui::Button* button : {panel->okButton.get(), panel->closeButton.get()}) {
        Show(*panel, "choose", KELUIPanel::kNoAutoHide, nullptr, [&](bool ok) { results.push_back(ok); });
        // The press waits until the panel is fully shown.
        world.AdvanceSeconds(1.05f);
        button->Press();
        EXPECT_EQ(panel->messageState, KELMessageState::animatingOut);
        // Letting go of the callback means that whatever it captured is not kept alive by a hidden
        // panel.
        EXPECT_FALSE(panel->callBack) << "the result callback is let go on hide";
        world.AdvanceSeconds(1.05f);
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// Texts and buttons follow different rules: "Heading" with a capital is not found as the heading,
// while a button called "ok" is. The panel also works with its close button and both texts absent.
TEST_F(PanelTest, TextsAreMatchedByExactName) {
    engine::GameObject* go = paneltest::Child(*canvas, "Odd");
    paneltest::Child(*go, "Heading")->AddComponent<engine::ui::Text>();
    paneltest::Child(*go, "ok")->AddComponent<engine::ui::Button>();
    auto* panel = go->AddComponent<KELUIPanel>();
    world.StepFrames(1);
    EXPECT_FALSE(panel->headingText) << "\"Heading\" is not \"heading\"";
    EXPECT_TRUE(panel->okButton);
    EXPECT_FALSE(panel->closeButton);
    Show(*panel, "no texts at all");  // missing parts are skipped
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(panel->messageState, KELMessageState::showing);
}

struct MarkerCase {
    const char* text;
    const char* value;
    const char* expected;
};

// Only the pair "%=" is special; other percent signs stay as they are, so this is not printf
// formatting. In "%%==" the first % stays, the middle pair becomes v and the last = stays, giving
// "%v=". Inserted text is not scanned again, so a value of "%=" remains "%=".
TEST(PanelMarkerTest, MarkerIsPlainTextReplacement) {
    const MarkerCase cases[] = {
        {"Time Left %=", "12", "Time Left 12"},
        {"%= and %=", "7", "7 and 7"},
        {"Kill 10 Enemies", "x", "Kill 10 Enemies"},
        {"%s %d 100% %", "v", "%s %d 100% %"},
        {"%%==", "v", "%v="},
        {"%=", "%=", "%="},
        {"", "v", ""},
        {"Offer %=", "", "Offer "},
    };
    for (const MarkerCase& c : cases) EXPECT_EQ(KELUIPanel::ReplaceMarker(c.text, c.value), c.expected) << c.text;
}

// The value function returns a higher number on each call, so the text shows which call filled it.
TEST_F(PanelTest, TemplatesAreRefreshedEveryFrameWhileShowing) {
    KELUIPanel* panel = Ready();
    panel->contentText->text = "left alone";
    int calls = 0;
    Show(*panel, "Time Left %= (%=)", KELUIPanel::kNoAutoHide, [&] { return std::to_string(++calls); });
    world.StepFrames(3);
    // Read after the frames, so it is the latest number. Both markers show the same one, so the
    // function is called once for the whole heading.
    const std::string n = std::to_string(calls);
    EXPECT_EQ(paneltest::Heading(*panel)->text, "Time Left " + n + " (" + n + ")");
    // This field holds the filled-in text. The marker has to be kept elsewhere, or the next frame
    // would find nothing to replace.
    EXPECT_EQ(panel->headingString, paneltest::Heading(*panel)->text);
    EXPECT_EQ(panel->contentText->text, "left alone") << "an absent template leaves its text";

    world.AdvanceSeconds(1.05f);
    panel->hidePanel(nullptr);
    // Taken after hidePanel. The counter would change the heading within the next five frames if
    // refreshing went on.
    const std::string whileHiding = paneltest::Heading(*panel)->text;
    world.StepFrames(5);
    EXPECT_EQ(paneltest::Heading(*panel)->text, whileHiding) << "no refresh while sliding out";
}

// A shake leaves the panel tilted at most moments, so hiding has to straighten it or the next
// message would start crooked.
TEST_F(PanelTest, HidingDuringAShakePutsThePanelBackAtRest) {
    KELUIPanel* panel = Ready();
    Show(*panel, "shake", KELUIPanel::kNoAutoHide, nullptr, nullptr, ShowAnimationType::shake);
    // Past the slide in and into the shake, so there is a tilt for the hide to undo.
    world.AdvanceSeconds(1.5f);
    EXPECT_NE(panel->transform().rotation(), engine::Quaternion::identity);
    panel->hidePanel(nullptr);
    // Checked without stepping a frame: the rotation is reset inside hidePanel, not at the end of
    // the slide.
    EXPECT_EQ(panel->transform().rotation(), engine::Quaternion::identity);
}

}  // namespace
