// Every control the player can touch is on screen at every window the game supports: 800x600 to 2560x1440,
// 4:3 to 21:9. The canvases expand around their 1280x720 layout and the HUD's corner controls keep to their
// corners.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Screen.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}, {2560, 1440}};

// The controls showing now whose rectangle leaves the screen, with where they are.
template <class Control>
void CollectOffScreen(Size size, std::vector<std::string>& out) {
    for (Control* c : engine::FindObjectsOfType<Control>()) {
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(&c->transform());
        if (!rt || !c->gameObject().activeInHierarchy()) continue;
        const auto r = rt->ScreenRect();
        if (r.xMin() < -0.5f || r.yMin() < -0.5f || r.xMax() > size.width + 0.5f || r.yMax() > size.height + 0.5f)
            out.push_back(c->transform().GetPath() + " at x " + std::to_string(r.xMin()) + ".." +
                          std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) + ".." +
                          std::to_string(r.yMax()));
    }
}

std::vector<std::string> OffScreen(Size size) {
    std::vector<std::string> out;
    CollectOffScreen<engine::ui::Button>(size, out);
    CollectOffScreen<engine::ButtonHandler>(size, out);
    CollectOffScreen<engine::Joystick>(size, out);
    return out;
}

class ScreenFitTest : public ::testing::Test {
protected:
    engine::testing::World world;
    void Open(Size size, const std::string& scene) {
        world.Restart();
        engine::Screen::SetSize(size.width, size.height);
        content::ContentRegistry::RegisterAll();
        world.LoadScene(scene);
        world.StepFrames(2);
    }
    void ExpectAllOnScreen(Size size, const std::string& what) {
        const auto off = OffScreen(size);
        EXPECT_TRUE(off.empty()) << what << " at " << size.width << "x" << size.height << ": "
                                 << ::testing::PrintToString(off);
    }
};

TEST_F(ScreenFitTest, TheCityHudAndItsPauseMenuFitEveryWindow) {
    for (const Size size : kSizes) {
        Open(size, TQConstants::GAMEPLAY_SCENE_NAME);
        ExpectAllOnScreen(size, "the HUD");
        ASSERT_TRUE(world.Tap("GameplayCanvas/PauseButton")) << size.width << "x" << size.height;
        world.StepFrames(1);
        ASSERT_NE(GameObject::Find("HUD/Pause/Resume"), nullptr);
        ExpectAllOnScreen(size, "the pause menu");
    }
}

TEST_F(ScreenFitTest, TheMainMenuFitsEveryWindow) {
    for (const Size size : kSizes) {
        Open(size, TQConstants::MAINMENU_SCENE_NAME);
        ExpectAllOnScreen(size, "the main menu");
    }
}

// At the layout's own size nothing moves: pinning a control to its side keeps where it was designed.
TEST_F(ScreenFitTest, ThePauseButtonHugsItsCornerOnWideScreens) {
    for (const Size size : {Size{1280, 720}, Size{2560, 1080}, Size{800, 600}}) {
        Open(size, TQConstants::GAMEPLAY_SCENE_NAME);
        GameObject* pause = GameObject::Find("GameplayCanvas/PauseButton");
        ASSERT_NE(pause, nullptr);
        const auto r = static_cast<engine::ui::RectTransform&>(pause->transform()).ScreenRect();
        const float scale = std::min(size.width / 1280.0f, size.height / 720.0f);
        // 15 reference pixels from the right and the top edges at 1280x720: the same, scaled, everywhere.
        EXPECT_NEAR(size.width - r.xMax(), 15.0f * scale, 0.5f) << size.width << "x" << size.height;
        EXPECT_NEAR(size.height - r.yMax(), 15.0f * scale, 0.5f) << size.width << "x" << size.height;
    }
}

}  // namespace
