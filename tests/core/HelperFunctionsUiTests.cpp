/*
 * Tests the two helpers that depend on the UI system: whether the mouse is over an element, and
 * copying one rectangle's layout to another. BuildHud makes a canvas that can be raycast,
 * MoveMouse injects a pointer position, and the tests then call the helper. The event system is
 * left out of BuildHud so that its absence can be tested.
 */
#include <gtest/gtest.h>

#include "core/HelperFunctionsTQ.h"
#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

class HelperFunctionsUiTest : public ::testing::Test {
protected:
    // A screen-space canvas with one 100 x 100 image centred at (200, 200) pixels.
    void BuildHud() {
        // CreateWith gives the object a RectTransform as its transform, which the static_cast
        // below relies on.
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        static_cast<RectTransform&>(canvas->transform()).SetSizeDelta(Vector2(1280, 720));
        GameObject* button = GameObject::CreateWith<RectTransform>("Button", &canvas->transform());
        button->AddComponent<engine::ui::Image>();
        button->transform().SetPosition(Vector3(200, 200, 0));
    }
    // Injected input is taken up in a frame, so one is stepped before the position is used.
    void MoveMouse(float x, float y) {
        engine::InputInjector::MoveMouse(Vector2(x, y));
        world.StepFrames(1);
    }

    engine::testing::World world;
    GameObject* canvas = nullptr;
};

// The image covers 150 to 250 on both axes, so (200, 200) hits it and (600, 500) misses. The first
// check has the mouse on the image, so only the missing event system can explain false.
TEST_F(HelperFunctionsUiTest, PointerOverUiNeedsAnEventSystemAndAnElementUnderTheMouse) {
    BuildHud();
    MoveMouse(200, 200);
    EXPECT_FALSE(HelperFunctionsTQ::IsPointerOverUIObject()) << "no event system";

    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    EXPECT_TRUE(HelperFunctionsTQ::IsPointerOverUIObject());
    MoveMouse(600, 500);
    EXPECT_FALSE(HelperFunctionsTQ::IsPointerOverUIObject());
}

TEST_F(HelperFunctionsUiTest, MatchOtherTakesPositionScaleSizeAndPivot) {
    BuildHud();
    // The cast holds because the object was created with a RectTransform.
    auto& other = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>("Other", &canvas->transform())
                                                  ->transform());
    other.SetSizeDelta(Vector2(300, 80));
    other.SetLocalScale(Vector3(2, 2, 1));
    other.SetPosition(Vector3(400, 100, 0));
    auto& rt = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>("Rt", &canvas->transform())
                                               ->transform());
    // Starts away from the target so that the position checks cannot pass by chance.
    rt.SetPosition(Vector3(10, 10, 0));

    HelperFunctionsTQ::MatchOther(rt, other);

    // The rectangle is measured before scaling: it stays 300 by 80 although the local scale is 2.
    EXPECT_FLOAT_EQ(rt.rect().width, 300);
    EXPECT_FLOAT_EQ(rt.rect().height, 80);
    EXPECT_EQ(rt.localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(rt.pivot(), other.pivot());
    EXPECT_NEAR(rt.position().x, 400, 1e-3f);
    EXPECT_NEAR(rt.position().y, 100, 1e-3f);
}

}  // namespace
