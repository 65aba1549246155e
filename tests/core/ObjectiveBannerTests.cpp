// The objective banner: its texts, the slide-out 3.5 s after each call and the hide at the end of the
// slide-out.
#include <gtest/gtest.h>

#include "core/ObjectiveManager.h"
#include "core/ObjectivePanelAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/core/GameplayTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

constexpr const char* kController = R"({"layers": [{"defaultState": "In", "states": [
    {"name": "In", "length": 0.5},
    {"name": "objectivePanelOutAnimation", "length": 0.5, "events": [{"time": 1.0, "function": "DisablePanel"}]}
]}]})";

class ObjectiveBannerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    ObjectiveManager* banner = nullptr;
    engine::Animator* animator = nullptr;

    void SetUp() override {
        GameObject* panel = GameObject::Create("ObjectivePanel");
        animator = panel->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kController, "test"));
        panel->AddComponent<ObjectivePanelAnimation>();
        auto* heading = GameObject::Create("Heading", &panel->transform())->AddComponent<engine::ui::Text>();
        auto* text = GameObject::Create("Text", &panel->transform())->AddComponent<engine::ui::Text>();
        // The panel starts hidden, so the tests can see that StartText is what shows it.
        panel->SetActive(false);
        banner = gameplaytest::Wired<ObjectiveManager>("ObjectiveManager", [&](ObjectiveManager& m) {
            m.panel = panel;
            m.missionStatement = heading;
            m.txt = text;
        });
        // Lets the manager's start step run, which also makes it the shared instance, before a
        // test calls it.
        world.StepFrames(1);
    }
    // True while the out state is current on layer 0, whether or not the text has changed.
    bool Sliding() const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(ObjectiveManager::kOutState);
    }
};

TEST_F(ObjectiveBannerTest, ShowsItsTextsThenSlidesOutAfterThreeAndAHalfSecondsAndHides) {
    banner->StartText("REACH THE ROOF", "MISSION OBJECTIVE");
    EXPECT_EQ(banner->missionStatement->text, "MISSION OBJECTIVE");
    EXPECT_EQ(banner->txt->text, "REACH THE ROOF");
    EXPECT_TRUE(banner->panel->activeSelf());
    // 3.4 s falls just before the slide-out and 3.6 s just after it. Another 0.6 s outlasts the
    // 0.5 s clip, so its closing event has fired.
    world.AdvanceSeconds(3.4f);
    EXPECT_FALSE(Sliding());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(Sliding());
    EXPECT_TRUE(banner->panel->activeSelf()) << "still sliding";
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(banner->panel->activeSelf()) << "the end of the slide-out hides it";
}

TEST_F(ObjectiveBannerTest, ASecondCallReplacesTheTextsButNotTheFirstSlideOut) {
    banner->StartText("FIRST", "ONE");
    world.AdvanceSeconds(2.0f);
    banner->StartText("SECOND", "TWO");
    EXPECT_EQ(banner->txt->text, "SECOND");
    EXPECT_EQ(banner->missionStatement->text, "TWO");
    // This is 3.6 s after the first call but only 1.6 s after the second. A restarted wait would
    // not slide before 5.5 s.
    world.AdvanceSeconds(1.6f);
    EXPECT_TRUE(Sliding()) << "3.5 s after the first call";
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(banner->panel->activeSelf());
}

TEST_F(ObjectiveBannerTest, ThePauseHoldsTheBanner) {
    banner->StartText("HOLD", "PAUSED");
    // With game time stopped, the 5 s below outlast the usual wait without moving the banner.
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(5.0f);
    EXPECT_FALSE(Sliding());
    EXPECT_TRUE(banner->panel->activeSelf());
}

TEST_F(ObjectiveBannerTest, TheFirstToWakeIsTheInstanceUntilAnotherStarts) {
    EXPECT_EQ(ObjectiveManager::instance.get(), banner);
    GameObject* go = GameObject::Create("Second");
    // The new component wakes as it is added, but its start step runs only in the next frame. The
    // fixture's banner has already started, so the later start wins.
    auto* second = go->AddComponent<ObjectiveManager>();
    EXPECT_EQ(ObjectiveManager::instance.get(), banner) << "waking does not take over";
    world.StepFrames(1);
    EXPECT_EQ(ObjectiveManager::instance.get(), second) << "starting does";
}

}  // namespace
