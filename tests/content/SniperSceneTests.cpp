// The sniper module's mission scene as built, and its second rig's prefab.
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "sidegame/DataManager.h"
#include "sidegame/FPSEngineGun.h"
#include "sidegame/FPSEngineShooterController.h"
#include "sidegame/Level2CutScene.h"
#include "sidegame/LevelOneTutorial.h"
#include "sidegame/StateController.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// The guide is there on downtown's first level only; the cut-scene, its gunman and the walking bystander always.
TEST(SniperSceneTest, TheMissionSceneWiresItsStagingAndTheGuideOnlyOnTheFirstLevel) {
    engine::testing::World world;
    const struct {
        int mode, level;
        bool guide;
    } cases[] = {{0, 0, true}, {0, 3, false}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.level);
        world.Restart();
        content::ContentRegistry::RegisterAll();
        world.LoadScene("SniperMenu");
        world.StepFrames(1);
        ASSERT_NE(DataManager::Instance(), nullptr);
        DataManager::Instance()->selectedMode = c.mode;
        DataManager::Instance()->currentLevelSelected = c.level;
        world.LoadScene("GamePlay");
        world.StepFrames(2);
        auto* guide = engine::FindObjectOfType<LevelOneTutorial>(true);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->gameObject().activeInHierarchy(), c.guide);
        if (c.guide) {
            EXPECT_TRUE(guide->sliderValue) << "the guide takes the rig's zoom slider";
        }
        auto* cut = engine::FindObjectOfType<Level2CutScene>(true);
        ASSERT_NE(cut, nullptr);
        ASSERT_EQ(cut->enemyBehaviour.size(), 1u);
        EXPECT_TRUE(cut->enemyBehaviour[0]);
        EXPECT_TRUE(cut->cam && cut->directior && cut->gamePlay);
        auto* walk = engine::FindObjectOfType<SniperController::StateController>(true);
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->totalLengthOfTheActions, 2);
    }
}

TEST(SniperSceneTest, TheSecondRigsSliderZoomsItsGun) {
    engine::testing::World world;
    content::ContentRegistry::RegisterAll();
    GameObject& rig = content::Place("EngineRig");
    world.StepFrames(1);
    auto* shooter = rig.GetComponent<Sarvik::Hero::FPSEngineShooterController>();
    ASSERT_NE(shooter, nullptr);
    ASSERT_TRUE(shooter->currentGun);
    auto* slider = rig.GetComponentInChildren<engine::ui::Slider>(true);
    ASSERT_NE(slider, nullptr);
    slider->SetValue(30.0f);
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(shooter->currentGun->gunnCurrentState, Sarvik::Hero::GunsStates::ZOOMED_IN);
    EXPECT_FALSE(shooter->currentGun->gunViewCamera->enabled());
    slider->SetValue(0.0f);
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(shooter->currentGun->gunnCurrentState, Sarvik::Hero::GunsStates::ZOOMED_OUT);
}

}  // namespace
