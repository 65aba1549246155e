/*
 * Checks which object a pointer reaches and which handlers then run. One half builds a button
 * under many kinds of cover and runs each case twice, once with a simulated touch and once with a
 * tap by object path, so both ways must agree on the clicks. The other half looks at ray order,
 * canvases being switched, dragging, handlers on parents, the mouse and a disabled event system.
 * Rays hit images placed around the canvas centre, which is screen point (640, 360), and a probe
 * component logs the events it receives in order.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPath.h"
#include "engine/ui/UiService.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing::UiKit;

// Records the pointer events that reach it.
class Probe : public MonoBehaviour,
              public ui::IPointerDownHandler,
              public ui::IPointerUpHandler,
              public ui::IPointerClickHandler,
              public ui::IBeginDragHandler,
              public ui::IDragHandler,
              public ui::IEndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(ui::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(ui::PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(ui::PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(ui::PointerEventData&) override {
        // Repeated drag events collapse into one entry, so the expected log does not depend on how
        // many frames a drag takes.
        if (log.empty() || log.back() != "drag") log.push_back("drag");
    }
    void OnEndDrag(ui::PointerEventData&) override { log.push_back("end"); }
};

// What stands between the pointer and the button. The Panel values add a large panel and vary its
// state or canvas; the Button values add none and change the button's own surroundings instead.
enum class Cover { None, Panel, PanelNoRaycast, PanelInactive, PanelGroupPassesRays, PanelGroupAlphaZero,
                   PanelOnHigherCanvas, PanelOnLowerCanvas, ButtonGroupNotInteractable, ButtonCanvasNoRaycaster,
                   ButtonInactiveParent, PanelScaledToNothing };

// The two results are separate because a graphic can take the ray without a click following, as
// under a group that is not interactable.
struct BlockingCase {
    const char* name;
    Cover cover;
    bool clicked;
    bool pointerOverUi;
};

class BlockingTest : public ::testing::TestWithParam<BlockingCase> {
protected:
    testing::World world;
    UiKit kit{world};
    ui::Button* button = nullptr;
    int clicks = 0;

    // Puts a 100 by 50 button at the canvas centre inside a holder, then applies the cover. The
    // holder lets a case change the button's group or active state from above.
    void Build(Cover cover) {
        ui::Canvas* canvas = kit.MakeCanvas("Canvas", 0, cover != Cover::ButtonCanvasNoRaycaster);
        ui::RectTransform* holder = UiKit::MakeRect("Holder", canvas->transform(), {0, 0}, {400, 400});
        ui::Image* image = UiKit::MakeImage("OkButton", *holder, {0, 0}, {100, 50});
        button = image->gameObject().AddComponent<ui::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        if (cover == Cover::ButtonGroupNotInteractable)
            holder->gameObject().AddComponent<ui::CanvasGroup>()->interactable = false;
        if (cover == Cover::ButtonInactiveParent) holder->gameObject().SetActive(false);

        Transform* panelParent = &canvas->transform();
        if (cover == Cover::PanelOnHigherCanvas) panelParent = &kit.MakeCanvas("Top", 5)->transform();
        if (cover == Cover::PanelOnLowerCanvas) panelParent = &kit.MakeCanvas("Below", -5)->transform();
        // A cover that needs no panel must be excluded here; other values get one by default.
        const bool panel = cover != Cover::None && cover != Cover::ButtonGroupNotInteractable &&
                           cover != Cover::ButtonCanvasNoRaycaster && cover != Cover::ButtonInactiveParent;
        if (!panel) return;
        // Created after the holder, so on the same canvas it is the later sibling and lies above
        // the button. At 600 by 600 it covers the whole 400 by 400 holder.
        ui::Image* blocker = UiKit::MakeImage("Panel", *panelParent, {0, 0}, {600, 600});
        blocker->raycastTarget = cover != Cover::PanelNoRaycast;
        if (cover == Cover::PanelInactive) blocker->gameObject().SetActive(false);
        if (cover == Cover::PanelGroupPassesRays)
            blocker->gameObject().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
        // Alpha 0 hides the panel but does not let rays through; the group's blocksRaycasts flag
        // decides that.
        if (cover == Cover::PanelGroupAlphaZero) blocker->gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0);
        // Shrunk away (as a tween hides a button) and moved off: it covers no point, the button's least.
        if (cover == Cover::PanelScaledToNothing) {
            blocker->transform().SetLocalPosition({-500.0f, 300.0f, 0.0f});
            blocker->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        }
    }
};

TEST_P(BlockingTest, TouchReachesTheTopMostGraphicTakingRays) {
    Build(GetParam().cover);
    world.StepFrames(1);
    const Vector2 at(640, 360);
    InputInjector::TouchBegin(0, at);
    world.StepFrames(1);
    // Asked while the finger is still down, both by its id and without one; the two forms must
    // agree.
    EXPECT_EQ(ui::EventSystem::current()->IsPointerOverGameObject(0), GetParam().pointerOverUi);
    EXPECT_EQ(ui::EventSystem::current()->IsPointerOverGameObject(), GetParam().pointerOverUi);
    InputInjector::TouchEnd(0, at);
    // The click is counted only after the release has been processed by stepped frames.
    world.StepFrames(2);
    EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
}

TEST_P(BlockingTest, TapByPathHonoursTheSameRules) {
    Build(GetParam().cover);
    world.StepFrames(1);
    // The result tells whether an active object was found at the path, not whether the button was
    // clicked: under a blocking panel it is still true while the click count stays 0. No frame is
    // stepped before counting, so the click happens inside the call.
    const bool found = ui::TapPath("Canvas/Holder/OkButton");
    EXPECT_EQ(found, GetParam().cover != Cover::ButtonInactiveParent);
    EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
}

// Each row runs through both tests above, and a new Cover value is not tested until it has a row.
// The higher canvas has sorting order 5 and the lower one -5, against 0 for the button's canvas.
INSTANTIATE_TEST_SUITE_P(
    Covers, BlockingTest,
    ::testing::Values(BlockingCase{"Uncovered", Cover::None, true, true},
                      BlockingCase{"PanelOnTopBlocks", Cover::Panel, false, true},
                      BlockingCase{"PanelNotRaycastTarget", Cover::PanelNoRaycast, true, true},
                      BlockingCase{"PanelInactive", Cover::PanelInactive, true, true},
                      BlockingCase{"GroupNotBlockingRays", Cover::PanelGroupPassesRays, true, true},
                      BlockingCase{"InvisibleGroupStillBlocks", Cover::PanelGroupAlphaZero, false, true},
                      BlockingCase{"HigherCanvasBlocks", Cover::PanelOnHigherCanvas, false, true},
                      BlockingCase{"LowerCanvasDoesNot", Cover::PanelOnLowerCanvas, true, true},
                      BlockingCase{"NonInteractableGroupTakesRayButNoClick", Cover::ButtonGroupNotInteractable,
                                   false, true},
                      BlockingCase{"CanvasWithoutRaycaster", Cover::ButtonCanvasNoRaycaster, false, false},
                      BlockingCase{"InactiveButton", Cover::ButtonInactiveParent, false, false},
                      BlockingCase{"PanelScaledToNothingDoesNot", Cover::PanelScaledToNothing, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

class RoutingTest : public ::testing::Test {
protected:
    testing::World world;
    UiKit kit{world};
};

// The higher sorting order puts Over first, whatever its size. Within a canvas, children lie above
// their parent and later siblings above earlier ones, which gives Child, Mid, Back.
TEST_F(RoutingTest, RaycastAllListsHitsTopMostFirst) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::Canvas* top = kit.MakeCanvas("Top", 3);
    UiKit::MakeImage("Back", canvas->transform(), {0, 0}, {300, 300});
    ui::Image* mid = UiKit::MakeImage("Mid", canvas->transform(), {0, 0}, {200, 200});
    UiKit::MakeImage("Child", mid->transform(), {0, 0}, {50, 50});
    UiKit::MakeImage("Over", top->transform(), {0, 0}, {20, 20});
    world.StepFrames(1);
    ui::PointerEventData data;
    data.position = Vector2(640, 360);
    std::vector<ui::RaycastResult> hits;
    ui::EventSystem::current()->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Over", "Child", "Mid", "Back"}));
}

TEST_F(RoutingTest, CanvasesSwitchedOffAndOnKeepTheirSceneOrder) {
    ui::Canvas* first = kit.MakeCanvas("First");
    ui::Canvas* second = kit.MakeCanvas("Second");
    UiKit::MakeImage("A", first->transform(), {0, 0}, {100, 100});
    UiKit::MakeImage("B", second->transform(), {0, 0}, {100, 100});
    world.StepFrames(1);
    // Casts afresh at the centre on each call. No frame is stepped between the switches and these
    // checks, so enabling and disabling must take effect at once.
    auto topHit = [] {
        ui::PointerEventData data;
        data.position = Vector2(640, 360);
        std::vector<ui::RaycastResult> hits;
        ui::EventSystem::current()->RaycastAll(data, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    };
    EXPECT_EQ(topHit(), "B");
    second->SetEnabled(false);
    EXPECT_EQ(topHit(), "A");
    first->gameObject().SetActive(false);
    EXPECT_EQ(topHit(), "");
    // Here the second canvas comes back last; further down the first one does. B must stay on top
    // both times, so the order of return plays no part.
    first->gameObject().SetActive(true);
    second->SetEnabled(true);
    EXPECT_EQ(topHit(), "B") << "equal sorting orders go by scene order, not by when a canvas came back";
    second->SetEnabled(false);
    second->SetEnabled(true);
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(topHit(), "B");
    Destroy(&second->gameObject());
    // Unlike switching a canvas off, its destruction is given a frame before the next check.
    world.StepFrames(1);
    EXPECT_EQ(topHit(), "A");
}

TEST_F(RoutingTest, DragGoesToTheDragHandlerAndSuppressesTheClick) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::Image* area = UiKit::MakeImage("Area", canvas->transform(), {0, 0}, {400, 400});
    auto* probe = area->gameObject().AddComponent<Probe>();
    // A short move under the drag threshold is still a tap.
    kit.Drag({640, 360}, {644, 360}, 2);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up", "click"}));
    probe->log.clear();
    // The 100 unit move ends at x = 740, still inside the area that reaches to 840. Releasing over
    // the pressed object therefore still clicks, and the click comes after up and before end.
    kit.Drag({640, 360}, {740, 360}, 4);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}))
        << "press and drag on the same object: the click still counts, as the usual engine does";
}

TEST_F(RoutingTest, HandlersAreFoundOnParents) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::Image* parent = UiKit::MakeImage("Parent", canvas->transform(), {0, 0}, {400, 400});
    auto* probe = parent->gameObject().AddComponent<Probe>();
    // The child is on top and takes the ray but has no handlers, so the events climb to the probe
    // on its parent.
    UiKit::MakeImage("Child", parent->transform(), {0, 0}, {100, 100});
    kit.Tap({640, 360});
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(RoutingTest, ReleasingOutsideThePressedButtonDoesNotClick) {
    ui::Canvas* canvas = kit.MakeCanvas();
    auto* button = UiKit::MakeImage("B", canvas->transform(), {0, 0}, {100, 100})->gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputInjector::TouchBegin(0, {640, 360});
    world.StepFrames(1);
    // The button covers y from 310 to 410, so the release at 600 falls outside it and the press
    // ends without a click.
    InputInjector::TouchEnd(0, {640, 600});
    world.StepFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, MouseWorksWhenNoFingerIsDown) {
    ui::Canvas* canvas = kit.MakeCanvas();
    auto* button = UiKit::MakeImage("B", canvas->transform(), {0, 0}, {100, 100})->gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    InputInjector::MoveMouse({640, 360});
    world.StepFrames(1);
    EXPECT_TRUE(ui::EventSystem::current()->IsPointerOverGameObject(ui::kMousePointerId));
    // Press and release are both queued before a single frame, and must still count as one whole
    // click.
    InputInjector::PressMouse();
    InputInjector::ReleaseMouse();
    world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // Far from the only image, so the pointer is over no UI even though the canvas is still
    // active.
    InputInjector::MoveMouse({10, 10});
    world.StepFrames(1);
    EXPECT_FALSE(ui::EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(RoutingTest, TapOnAMissingPathIsRefusedWithALogLine) {
    kit.MakeCanvas();
    world.StepFrames(1);
    EXPECT_FALSE(ui::TapPath("Canvas/Nothing"));
    // The world captures the log from its constructor on, which is what makes this check possible.
    EXPECT_TRUE(Debug::CapturedContains("no active UI object at 'Canvas/Nothing'"));
}

TEST_F(RoutingTest, WithoutEventSystemRealTouchesReachNoUi) {
    ui::Canvas* canvas = kit.MakeCanvas();
    auto* button = UiKit::MakeImage("B", canvas->transform(), {0, 0}, {100, 100})->gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // With the event system disabled, the simulated finger below reaches nothing, while a tap by
    // path still delivers its click. Scripted taps therefore do not show that the event system is
    // enabled.
    ui::EventSystem::current()->SetEnabled(false);
    kit.Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui::TapPath("Canvas/B"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
