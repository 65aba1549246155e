/*
 * Drives toggles, sliders and scroll views through simulated pointers and through their setters,
 * then checks the resulting values and the change notifications. The fixtures build a world, a
 * pointer kit and a canvas; each test adds its controls and records what their listeners receive.
 * Pointer positions are screen points, with (640, 360) at the canvas centre, so expected values
 * follow from the sizes given to the controls. Several checks concern silence: a change that is
 * refused, repeated or set without notice must not reach a listener.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiPath.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing::UiKit;

class ControlTest : public ::testing::Test {
protected:
    // The order matters: the kit takes the world, and the canvas is made by the kit.
    testing::World world;
    UiKit kit{world};
    ui::Canvas* canvas = kit.MakeCanvas();
};

struct ToggleRow {
    ui::Toggle* toggle;
    std::vector<bool> calls;
};

class ToggleGroupTest : public ControlTest {
protected:
    ui::ToggleGroup* group = nullptr;
    std::vector<ToggleRow> rows;

    // Makes three toggles in one group. With switching off forbidden, the first is on after the
    // frame stepped at the end.
    void Build(bool allowSwitchOff) {
        group = canvas->gameObject().AddComponent<ui::ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        // Sized before the loop because each listener keeps a pointer to its row's call list;
        // resizing the vector later could leave those pointers dangling.
        rows.resize(3);
        for (int i = 0; i < 3; ++i) {
            auto* img = UiKit::MakeImage("T" + std::to_string(i), canvas->transform(), {-200.0f + 200 * i, 0}, {80, 80});
            rows[static_cast<std::size_t>(i)].toggle = img->gameObject().AddComponent<ui::Toggle>();
            rows[static_cast<std::size_t>(i)].toggle->SetGroup(group);
            auto* calls = &rows[static_cast<std::size_t>(i)].calls;
            rows[static_cast<std::size_t>(i)].toggle->onValueChanged.AddListener([calls](bool v) { calls->push_back(v); });
        }
        world.StepFrames(1);
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const auto& r : rows) out.push_back(r.toggle->isOn());
        return out;
    }
};

TEST_F(ToggleGroupTest, KeepsExactlyOneOnAndRefusesTheLastSwitchOff) {
    Build(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the group turns its first toggle on";
    // Drops anything recorded while the group was set up, so only the tap's effects are compared.
    rows[0].calls.clear();
    kit.Tap(UiKit::Centre(rows[2].toggle->transform()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rows[0].calls, (std::vector<bool>{false}));
    EXPECT_EQ(rows[2].calls, (std::vector<bool>{true}));
    kit.Tap(UiKit::Centre(rows[2].toggle->transform()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "the last one on stays on";
    EXPECT_EQ(rows[2].calls, (std::vector<bool>{true})) << "a refused switch-off tells no one";
}

TEST_F(ToggleGroupTest, AllowSwitchOffLetsAllBeOff) {
    Build(true);
    rows[1].toggle->SetIsOn(true);
    rows[1].toggle->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SetWithoutNotifyStillKeepsTheGroupValidButCallsNoOne) {
    Build(false);
    rows[0].calls.clear();
    // Turning this toggle on also turns the first one off, and neither change may notify.
    rows[1].toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    for (const auto& r : rows) EXPECT_TRUE(r.calls.empty());
}

struct WholeCase {
    float in;
    float expected;
};

TEST_F(ControlTest, SliderWholeNumbersRoundAndClampAndNotifyOnChangeOnly) {
    auto* slider = UiKit::MakeImage("S", canvas->transform(), {0, 0}, {200, 20})->gameObject().AddComponent<ui::Slider>();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> calls;
    slider->onValueChanged.AddListener([&](float v) { calls.push_back(v); });
    // The cases run in order on one slider, each starting from the value before it. Six settings
    // give five calls: 3.4 rounds to the 3 already there, while 11 and -1 are clamped to 10 and 0.
    const WholeCase cases[] = {{2.4f, 2}, {2.6f, 3}, {3.4f, 3}, {11.0f, 10}, {-1.0f, 0}, {7.5f, 8}};
    for (const auto& c : cases) {
        slider->SetValue(c.in);
        EXPECT_EQ(slider->value(), c.expected) << c.in;
    }
    EXPECT_EQ(calls, (std::vector<float>{2, 3, 10, 0, 8})) << "3.4 rounds to the value already set";
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ControlTest, DraggingASliderSetsItsValueFromThePointer) {
    auto* slider = UiKit::MakeImage("S", canvas->transform(), {0, 0}, {200, 20})->gameObject().AddComponent<ui::Slider>();
    slider->SetMaxValue(100);
    // The slider is 200 wide around x = 640, so it spans 540 to 740. Releasing at 690 is 150 / 200
    // of the way, or 75 out of 100.
    kit.Drag({540, 360}, {690, 360}, 5);
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);
    kit.Drag({690, 360}, {900, 360}, 3);
    EXPECT_EQ(slider->value(), 100.0f) << "dragging past the end clamps";
}

TEST_F(ControlTest, ScrollRectScrollsByDragAndWheelAndReportsChanges) {
    ui::RectTransform* view = UiKit::MakeRect("View", canvas->transform(), {0, 0}, {200, 200});
    auto* scroll = view->gameObject().AddComponent<ui::ScrollRect>();
    // Gives the view a graphic for pointer rays to hit.
    view->gameObject().AddComponent<ui::Image>();
    ui::RectTransform* content = UiKit::MakeRect("Content", *view, {0, 0}, {200, 600});
    // With pivot and anchors at the top centre, an anchored position of zero puts the content's
    // top edge on the view's.
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->scrollSensitivity = 10;
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    world.StepFrames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "content top at the view top";

    // The content is 600 high in a view of 200, so 400 can scroll, and moving 200 takes the
    // position from 1 to 0.5.
    kit.Drag({640, 360}, {640, 560}, 4);  // drag up 200: the content follows the finger
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-3f);

    InputInjector::MoveMouse({640, 360});
    // Five wheel steps at a sensitivity of 10 move 50 of the 400, adding 0.125 to 0.5.
    InputInjector::Scroll({0, 5});  // positive scroll shows what is above
    world.StepFrames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-3f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    kit.Drag({640, 300}, {640, 700}, 4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f) << "dragging past the end stops at the edge";
}

}  // namespace
}  // namespace engine
