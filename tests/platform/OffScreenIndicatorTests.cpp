// The off-screen indicator stand-in: where an arrow goes for a point off screen, and which targets get one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using platform::offscreen::OffScreenIndicator;

TEST(OffScreenIndicatorPlacementTest, ArrowsSitOnTheEdgeTowardsThePoint) {
    // The viewport runs from 0 to 1 across the screen, with a negative z behind the camera. For
    // the lower left case, (-1, -2) is the pixel (-1000, -1000), which is (-1500, -1250) from the
    // centre. Scaling by the smaller of 450/1500 and 200/1250, 0.16, gives (-240, -200) and so the
    // point (260, 50).
    struct Case {
        const char* name;
        Vector3 viewport;
        bool shows;
        Vector2 at;
        float angle;
    };
    // A 1000 x 500 screen with a 50-pixel margin: arrows run on the rectangle 50..950 x 50..450.
    const Case cases[] = {
        {"on screen", {0.5f, 0.5f, 10}, false, {}, 0},
        {"on the very edge", {1.0f, 0.0f, 10}, false, {}, 0},
        {"right", {1.5f, 0.5f, 10}, true, {950, 250}, 0},
        {"above", {0.5f, 3.0f, 10}, true, {500, 450}, 90},
        {"lower left corner", {-1.0f, -2.0f, 10}, true, {260, 50}, -140.19f},
        {"behind, seen right of centre", {0.7f, 0.5f, -10}, true, {50, 250}, 180},
        {"straight behind", {0.5f, 0.5f, -10}, true, {500, 50}, -90},
    };
    // Behind the camera the direction is mirrored: x 0.7 lies 200 pixels right of centre, yet the
    // arrow goes to the left edge. Straight behind leaves no direction at all, and the arrow then
    // points down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 at;
        float angle = 0;
        ASSERT_EQ(OffScreenIndicator::EdgePlacement(c.viewport, 1000, 500, 50, at, angle), c.shows);
        // For a point on screen only the return value counts; the position and angle are not
        // looked at.
        if (!c.shows) continue;
        EXPECT_NEAR(at.x, c.at.x, 0.5f);
        EXPECT_NEAR(at.y, c.at.y, 0.5f);
        // 180 and -180 degrees are the same direction, so either sign passes.
        if (std::abs(c.angle) == 180.0f)
            EXPECT_NEAR(std::abs(angle), 180.0f, 0.1f);
        else
            EXPECT_NEAR(angle, c.angle, 0.1f);
        EXPECT_GE(at.x, 50 - 0.5f);
        EXPECT_LE(at.x, 950 + 0.5f);
        EXPECT_GE(at.y, 50 - 0.5f);
        EXPECT_LE(at.y, 450 + 0.5f);
    }
}

// Sets up a camera, a screen canvas and an indicator on a group that fills the canvas. The raw
// pointers refer to objects made in SetUp, which runs after the world member has been built.
class OffScreenIndicatorTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::Camera* camera = nullptr;
    OffScreenIndicator* indicator = nullptr;

    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        camera = cam->AddComponent<engine::Camera>();
        camera->farClipPlane = 1000.0f;
        GameObject* canvas = GameObject::Create("Canvas");
        engine::ui::MakeScreenCanvas(*canvas);
        engine::ui::RectTransform& group = engine::ui::CreateRect("Arrows", canvas->transform(), {0, 0}, {0, 0});
        group.StretchToParent();
        indicator = group.gameObject().AddComponent<OffScreenIndicator>();
        indicator->cam = camera;
        // AddIndicator takes an index into this list: style 0 is red with size 20 and style 1 is
        // yellow with size 40.
        indicator->styles = {{engine::Color::red, 20}, {engine::Color::yellow, 40}};
        world.StepFrames(1);
    }
    // Places the object before registering it, so the first update already sees its final
    // position.
    GameObject& Target(const char* name, Vector3 at, int style) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        indicator->AddIndicator(&go->transform(), style);
        return *go;
    }
    // A target without an arrow and one whose arrow is inactive both count as not showing.
    bool Shows(const GameObject& target) {
        const auto* arrow = indicator->ArrowOf(&target.transform());
        return arrow && arrow->gameObject().activeSelf();
    }
};

TEST_F(OffScreenIndicatorTest, OnlyTargetsOutOfSightShowAnArrowThatFollowsThem) {
    // The camera stays at its default pose and looks along +z: z 20 is ahead, z -20 is behind, and
    // x 200 at z 20 is far outside the view.
    GameObject& ahead = Target("Ahead", {0, 0, 20}, 0);
    GameObject& right = Target("Right", {200, 0, 20}, 1);
    GameObject& behind = Target("Behind", {0, 0, -20}, 0);
    // Arrows are placed during the frame update, so a frame has to pass between moving a target
    // and checking its arrow.
    world.StepFrames(1);
    EXPECT_FALSE(Shows(ahead));
    EXPECT_TRUE(Shows(right));
    EXPECT_TRUE(Shows(behind));
    const auto* arrow = indicator->ArrowOf(&right.transform());
    EXPECT_GT(arrow->position().x, engine::Screen::width() * 0.9f) << "on the right edge";
    EXPECT_EQ(arrow->sizeDelta().x, 40) << "style 1";
    EXPECT_EQ(arrow->gameObject().GetComponent<engine::ui::Image>()->color, engine::Color::yellow);

    right.transform().SetPosition({0, 0, 30});  // walks into view
    ahead.SetActive(false);                     // hidden targets get none either
    world.StepFrames(1);
    EXPECT_FALSE(Shows(right));
    EXPECT_FALSE(Shows(ahead));
}

TEST_F(OffScreenIndicatorTest, AddingTwiceRestylesAndRemovedOrDestroyedTargetsLoseTheirArrow) {
    GameObject& a = Target("A", {200, 0, 20}, 0);
    GameObject& b = Target("B", {-200, 0, 20}, 7);  // no such style: the first
    // Adding the same transform again changes the entry it already has: the count stays at 2 while
    // the arrow's size goes from 20 to 40.
    indicator->AddIndicator(&a.transform(), 1);
    EXPECT_EQ(indicator->count(), 2u);
    EXPECT_EQ(indicator->ArrowOf(&a.transform())->sizeDelta().x, 40);
    EXPECT_EQ(indicator->ArrowOf(&b.transform())->sizeDelta().x, 20);

    // The two targets leave by different routes, one removed by call and one only destroyed, which
    // the indicator has to notice by itself.
    indicator->RemoveIndicator(&a.transform());
    engine::Destroy(&b);
    // Destruction is not immediate, so frames have to pass before the object and its arrow are
    // gone.
    world.StepFrames(2);
    EXPECT_EQ(indicator->count(), 0u);
    EXPECT_EQ(indicator->transform().childCount(), 0) << "no arrow left behind";
    // A null target is ignored and adds no entry.
    indicator->AddIndicator(nullptr, 0);
    EXPECT_EQ(indicator->count(), 0u);
}

}  // namespace
