/*
 * Checks where UI rects land in screen pixels and what reaches the UI draw list. The tests share a
 * world and a kit that makes canvases, rects and images; each test builds a small object tree,
 * sets anchors, scaler or layout fields, then reads the result. Tests that rely on a layout group
 * or a screen resize step a frame before checking. Expected numbers assume a 1280 by 720 screen
 * with y growing upwards, and a rect's x and y are its lower left corner.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing::UiKit;

class LayoutTest : public ::testing::Test {
protected:
    testing::World world;
    UiKit kit{world};
};

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expectedScreen;
};

// WithParamInterface brings only the parameter, because LayoutTest already derives from Test;
// TestWithParam would add a second Test base.
class AnchorTest : public LayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, RectLandsWhereItsAnchorsSay) {
    const auto& c = GetParam();
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::RectTransform* rt = UiKit::MakeRect("R", canvas->transform(), {0, 0}, {0, 0});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    const Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.expectedScreen.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expectedScreen.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expectedScreen.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expectedScreen.height, 1e-3f);
}

// The anchor point plus the anchored position gives the pivot, and the pivot's share of the size
// leads back to the corner. Centre: (640, 360) + (10, 20) = (650, 380), less half of 100 by 50 is
// (600, 355). With stretched anchors sizeDelta is added to the anchor span, so StretchWithInsets
// is 1280 - 20 = 1260 wide and 720 - 40 = 680 high.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"Centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {600, 355, 100, 50}},
        AnchorCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {5, 665, 100, 50}},
        AnchorCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {0, 0}, {1180, 0, 100, 50}},
        AnchorCase{"StretchWithInsets", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {10, 20, 1260, 680}},
        AnchorCase{"StretchHorizontally", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 30}, {0, 100}, {0, 445, 1280, 30}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LayoutTest, EdgeAnchoredChildrenFollowTheScreenAndTheScaler) {
    ui::Canvas* canvas = kit.MakeCanvas();
    auto* scaler = canvas->gameObject().AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    scaler->matchWidthOrHeight = 0.5f;
    // No frame has passed since the scaler was added, so the canvas is refreshed by hand. Both
    // ratios are 2 (1280 / 640 and 720 / 360), which makes the scale 2 whatever the match value.
    canvas->Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
    ui::RectTransform* corner = UiKit::MakeRect("Corner", canvas->transform(), {0, 0}, {50, 50});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    EXPECT_NEAR(corner->ScreenRect().xMax(), 1280 - 20, 1e-3f);

    Screen::SetSize(1600, 720);  // wider: width ratio 2.5, height ratio 2 -> sqrt(5)
    world.StepFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(corner->anchoredPosition().x, -10, 1e-3f);
    EXPECT_NEAR(corner->ScreenRect().xMax(), 1600 - 10 * std::sqrt(5.0f), 1e-2f);
    EXPECT_NEAR(corner->ScreenRect().yMax(), 720 - 10 * std::sqrt(5.0f), 1e-2f);
}

// Expand keeps the whole reference area on screen whatever the aspect; Shrink never lets the canvas exceed it.
TEST_F(LayoutTest, ScalerExpandAndShrinkTakeTheSmallerAndTheLargerRatio) {
    ui::CanvasScaler& scaler = *GameObject::Create("Scaler")->AddComponent<ui::CanvasScaler>();
    scaler.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    struct Case {
        ui::ScreenMatchMode mode;
        int width, height;
        float scale;
    };
    // At 800 by 600 the ratios are 0.625 and 0.833: Expand takes 0.625 and yields a 1280 by 960
    // canvas, Shrink takes 0.833 and yields 960 by 720.
    const Case cases[] = {
        {ui::ScreenMatchMode::Expand, 1280, 720, 1.0f},    {ui::ScreenMatchMode::Expand, 800, 600, 0.625f},
        {ui::ScreenMatchMode::Expand, 2560, 1080, 1.5f},   {ui::ScreenMatchMode::Expand, 2560, 1440, 2.0f},
        {ui::ScreenMatchMode::Shrink, 800, 600, 600.0f / 720.0f}, {ui::ScreenMatchMode::Shrink, 2560, 1080, 2.0f},
    };
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        const float s = scaler.ComputeScaleFactor(c.width, c.height);
        EXPECT_NEAR(s, c.scale, 1e-5f) << c.width << "x" << c.height;
        if (c.mode == ui::ScreenMatchMode::Expand) {
            EXPECT_GE(c.width / s, 1280 - 1e-2f);
            EXPECT_GE(c.height / s, 720 - 1e-2f);
        }
    }
}

TEST_F(LayoutTest, OffsetsAndSizeWithCurrentAnchors) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::RectTransform* rt = UiKit::MakeRect("R", canvas->transform(), {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->ScreenRect(), Rect(10, 20, 1240, 660));
    // The anchors still span 1280, so a width of 100 means a horizontal sizeDelta of -1180, not
    // 100.
    rt->SetSizeWithCurrentAnchors(ui::RectAxis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-3f);
}

TEST_F(LayoutTest, HorizontalLayoutPlacesChildrenWithPaddingAndSpacing) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::RectTransform* row = UiKit::MakeRect("Row", canvas->transform(), {0, 0}, {400, 100});
    auto* layout = row->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout->padding.left = 10;
    layout->padding.top = 5;
    layout->spacing = 20;
    // With force expand on, spare room in the row would be shared out, and the positions would no
    // longer follow from child size, padding and spacing alone.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    std::vector<ui::RectTransform*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(UiKit::MakeRect("K" + std::to_string(i), *row, {0, 0}, {50, 40}));
    kids[1]->gameObject().SetActive(false);
    world.StepFrames(1);
    // Row spans x 440..840, y 310..410; inactive children take no slot.
    EXPECT_EQ(kids[0]->ScreenRect(), Rect(450, 365, 50, 40));
    // K2 follows K0 directly: 450 + 50 + 20 = 520, where a slot kept for K1 would push it to 590.
    // From the top, 410 - 5 - 40 = 365.
    EXPECT_EQ(kids[2]->ScreenRect(), Rect(520, 365, 50, 40));
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    ui::Canvas* canvas = kit.MakeCanvas();
    ui::RectTransform* grid = UiKit::MakeRect("Grid", canvas->transform(), {0, 0}, {210, 300});
    auto* layout = grid->gameObject().AddComponent<ui::GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 10};
    std::vector<ui::RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(UiKit::MakeRect("C" + std::to_string(i), *grid, {0, 0}, {1, 1}));
    world.StepFrames(1);
    // Grid spans x 535..745, top at 510: two columns fit.
    EXPECT_EQ(cells[0]->ScreenRect(), Rect(535, 460, 100, 50));
    EXPECT_EQ(cells[1]->ScreenRect(), Rect(645, 460, 100, 50));
    // Two columns take 100 + 10 + 100 = 210, exactly the grid's width, so the third cell wraps:
    // 460 - 10 - 50 = 400.
    EXPECT_EQ(cells[2]->ScreenRect(), Rect(535, 400, 100, 50));
}

TEST_F(LayoutTest, DrawListIsInSortingOrderWithGroupAlpha) {
    // Made before the lower canvas, so creation order cannot pass for sorting order.
    ui::Canvas* top = kit.MakeCanvas("Top", 10);
    ui::Canvas* base = kit.MakeCanvas("Base", 0);
    ui::Image* a = UiKit::MakeImage("A", base->transform(), {0, 0}, {10, 10});
    a->sprite.name = "icon";
    a->color = Color(1, 0, 0, 0.5f);
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25 in the draw item.
    base->gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    auto* hidden = UiKit::MakeImage("Hidden", base->transform(), {0, 0}, {10, 10});
    hidden->color.a = 0.0f;
    auto* label = UiKit::MakeRect("Label", top->transform(), {0, 0}, {100, 20})->gameObject().AddComponent<ui::Text>();
    label->text = "Hi";
    label->gameObject().AddComponent<ui::Outline>();
    const auto draws = ui::BuildUiDrawList();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].canvas, base);
    ASSERT_EQ(draws[0].items.size(), 1u) << "fully transparent graphics are left out";
    EXPECT_EQ(draws[0].items[0].sprite, "icon");
    EXPECT_NEAR(draws[0].items[0].color.a, 0.25f, 1e-6f);
    EXPECT_EQ(draws[1].canvas, top);
    EXPECT_EQ(draws[1].items[0].text, "Hi");
    EXPECT_TRUE(draws[1].items[0].outline);
}

}  // namespace
}  // namespace engine
