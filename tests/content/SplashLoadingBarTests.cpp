// The start-up scene's loading bar: 0 to 0.8 over 13 s, linearly, while the main menu's load is held, and full
// once the start-up lets it through.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "services/Zorvanta.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// A first launch lets the menu through within about two seconds; from the third the launch ad holds it past
// 6.5 s, where the bar stands at 0.4.
TEST(SplashLoadingBarTest, TweensWhileTheLoadIsHeldAndFillsWhenItIsLetThrough) {
    struct Case {
        int earlierSessions;
        double heldAtLeastSeconds;
    };
    for (const Case c : {Case{0, 1.0}, Case{2, 6.5}}) {
        SCOPED_TRACE(c.earlierSessions);
        engine::testing::World world;
        engine::PlayerPrefs::SetInt("SDKsessionNumber", c.earlierSessions);
        content::ContentRegistry::RegisterAll();
        world.LoadScene("UserConsent");
        GameObject* fillObject = GameObject::Find("SplashCanvas/LoadingBar/Fill");
        ASSERT_NE(fillObject, nullptr);
        engine::Ref<engine::ui::Image> fill = fillObject->GetComponent<engine::ui::Image>();
        const double start = engine::Time::timeAsDouble();
        // What the frame shows: read when it is drawn, before a finished load swaps the scene at the frame's end.
        double heldFor = 0.0;
        bool sawFull = false;
        world.engine().AddHook(engine::FramePhase::Draw, [&] {
            if (!fill || sawFull) return;
            const Zorvanta* layer = Zorvanta::Instance();
            const double t = engine::Time::timeAsDouble() - start;
            if (layer && layer->SceneSwitchasyncOperation && layer->SceneSwitchasyncOperation->allowSceneActivation) {
                EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "at " << t << " s";
                sawFull = true;
                return;
            }
            heldFor = t;
            EXPECT_NEAR(fill->fillAmount(), std::min(0.8, 0.8 * t / 13.0), 0.01) << "at " << t << " s";
        });
        for (int frame = 0; frame < 60 * 30 && !sawFull; ++frame) world.StepFrames(1);
        EXPECT_GE(heldFor, c.heldAtLeastSeconds);
        EXPECT_TRUE(sawFull) << "the bar was never drawn full";
    }
}

}  // namespace
