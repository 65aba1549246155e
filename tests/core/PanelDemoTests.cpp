/*
 * Loads the scene that content::BuildPanelDemo builds and samples the dispatcher's panel
 * dictionary after each of 1500 frames, collecting the names of panels in the showing state. That
 * set is then compared with the ten placement panels and six named message panels. Last comes the
 * OK button of a panel that is still on show, so the press has to follow the long run.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/panel_demo/PanelDemo.h"
#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "tests/engine/testing/World.h"

namespace {

TEST(PanelDemoTest, EveryPlacementAndEveryGameMessageIsShown) {
    engine::testing::World world;
    engine::SceneManager::RegisterScene("PanelDemo", content::BuildPanelDemo);
    world.LoadScene("PanelDemo");
    world.StepFrames(1);  // the dispatcher registers its panels when it starts
    KelMessagingSystem* messages = KelMessagingSystem::Instance();
    ASSERT_NE(messages, nullptr);
    const auto placements = content::PanelDemoPlacementPanels();
    ASSERT_EQ(placements.size(), 10u);
    for (const std::string& name : placements) ASSERT_NE(messages->FindPanel(name), nullptr) << name;

    // A name stays in the set once seen, so the panels need not be on show together or at the end.
    // Panels that are still animating do not count.
    std::set<std::string> seen;
    const std::string watched[] = {"OnScreenMessageTop", "OnScreenMessageMid", "OnScreenMessageMid2",
                                   "OnScreenMessageCenter", "Panel_Ok_Cross", "Panel_SideMessageRightMiddleWithOk"};
    for (int frame = 0; frame < 60 * 25; ++frame) {
        world.StepFrames(1);
        for (const auto& [name, panel] : messages->KELUIPanelDictionary)
            if (panel->messageState == KELMessageState::showing) seen.insert(name);
    }
    for (const std::string& name : placements) EXPECT_TRUE(seen.count(name)) << name;
    for (const std::string& name : watched) EXPECT_TRUE(seen.count(name)) << name;
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(SoundManager::Instance()->bgMission->isPlaying()) << "the front-end manager started the music";

    // The OK button of the demonstration panel answers and hides it.
    KELUIPanel* ok = messages->FindPanel("Panel_Ok_Cross");
    ASSERT_EQ(ok->messageState, KELMessageState::showing) << "shown without auto-hide";
    // No frame is stepped between the press and the check, so the state has to change inside Press
    // itself.
    ok->okButton->Press();
    EXPECT_EQ(ok->messageState, KELMessageState::animatingOut);
}

}  // namespace
