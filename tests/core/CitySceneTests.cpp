// The city scene as the content builds it: the mode it starts in, the ad break after its wait of counted play and
// the close button that hands play back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "tests/engine/testing/ThinCity.h"
#include "tests/engine/testing/World.h"

namespace {

// The ad break's wait in the empty city (200 s as shipped): short, since the break counts play time alone.
constexpr int kAdWait = 10;

using engine::GameObject;
using engine::Time;

// Opens the content's city in a chosen mode, either as shipped or on empty streets with a short ad
// wait. `thin_` is declared after `world` and so is destroyed first, while the world whose data
// folder it was given still exists.
class CitySceneTest : public ::testing::Test {
protected:
    engine::testing::World world;
    void SetUp() override { content::ContentRegistry::RegisterAll(); }
    // The mode is stored before the load because the scene picks its mode as it starts. A failing
    // ASSERT leaves only this helper: the failure is recorded, but the calling test carries on.
    void OpenCity(int selectedMode) {
        engine::PlayerPrefs::SetInt("SelectedMode", selectedMode);
        world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
        world.StepFrames(1);
        ASSERT_TRUE(LocalGameManager::instance);
        ASSERT_TRUE(UIManager::instance);
    }
    // The ad-break runs play the tuning's wait (200 s as shipped, 30 s here) on empty streets: the break counts
    // play time whatever the street life.
    void OpenEmptyCity() {
        const std::filesystem::path dir = std::filesystem::path(world.dataDir()) / "thin";
        std::filesystem::create_directories(dir);
        // The thinned city and its tuning must be in place before OpenCity, since the scene
        // manager already holds the wait after its first frame. The object is kept in a member so
        // that it outlives this function.
        thin_ = std::make_unique<engine::testing::ThinCity>(dir, 0, 0, 0);
        thin_->SetTuning("waitBeforeShowingAdInSeconds", kAdWait);
        OpenCity(0);
    }

private:
    std::unique_ptr<engine::testing::ThinCity> thin_;
};

TEST_F(CitySceneTest, StartsInTheStoredModeWithItsObjectSet) {
    struct Case {
        int selectedMode;
        bool openWorld;
    };
    // Mode 0 must give the open world: its object active, the career object inactive, and
    // QuestManagerScript the only one of the two quest managers alive. Mode 1 must give the exact
    // reverse. Each case restarts the world and registers the content again, so nothing from the
    // first city can satisfy the second.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        world.Restart();
        content::ContentRegistry::RegisterAll();
        OpenCity(c.selectedMode);
        // Adds the mode to failure messages, as both cases run through the same assertions.
        SCOPED_TRACE(c.selectedMode);
        EXPECT_EQ(LocalGameManager::instance->selectedMode == CurrentMode::OPENWORLD, c.openWorld);
        ASSERT_TRUE(LocalGameManager::instance->openWorldModeObject && LocalGameManager::instance->carrerModeObject);
        EXPECT_EQ(LocalGameManager::instance->openWorldModeObject->activeSelf(), c.openWorld);
        EXPECT_EQ(LocalGameManager::instance->carrerModeObject->activeSelf(), !c.openWorld);
        EXPECT_EQ(static_cast<bool>(QuestManagerScript::instance), c.openWorld);
        EXPECT_EQ(static_cast<bool>(QuestManagerScriptCareerMode::instance), !c.openWorld);
        EXPECT_FALSE(Singleton<GlobalGameManager>::Instance()->testing);
        EXPECT_FALSE(GameObject::FindGameObjectsWithTag("Buildings").empty());
        EXPECT_TRUE(UIManager::instance->gamePlay->activeSelf());
        EXPECT_EQ(LocalGameManager::instance->adWaitInSeconds, 200) << "the shipped tuning";
    }
}

TEST_F(CitySceneTest, AdBreakPausesAfterItsWaitAndItsCloseButtonResumesPlay) {
    OpenEmptyCity();
    ASSERT_EQ(LocalGameManager::instance->adWaitInSeconds, kAdWait) << "the tuning file's wait";
    // Stops 1 s short of the wait, at about 9 s of play, where the break must still be closed; the
    // 1.5 s further down carry play past 10 s.
    world.AdvanceSeconds(kAdWait - 1.0f);
    GameObject* adBreak = LocalGameManager::instance->addObject.get();
    ASSERT_NE(adBreak, nullptr);
    EXPECT_FALSE(adBreak->activeSelf());
    world.AdvanceSeconds(1.5f);
    EXPECT_TRUE(adBreak->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the break pauses the game";

    EXPECT_TRUE(world.Tap("AdBreak/Panel/Close"));
    world.StepFrames(1);
    EXPECT_FALSE(adBreak->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // After more than 10 s of play the counter must be back near zero, so the next break needs a
    // full wait again. The margin leaves room for the frame just stepped.
    EXPECT_LT(LocalGameManager::instance->tempTime, 0.1f);
}

TEST_F(CitySceneTest, AdBreakWithoutAnAdLayerEndsByItselfAfterTheCountdown) {
    OpenEmptyCity();
    // The break opens at about 10 s, so roughly 0.5 s of its 3 s countdown has passed here.
    // Another 2 s bring it to 2.5 s, where the remaining half second reads as 1, and the last 1.5
    // s go past the end. The countdown moves although the time scale is 0, so it cannot depend on
    // game time.
    world.AdvanceSeconds(kAdWait + 0.5f);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "still counting down";
    EXPECT_EQ(LocalGameManager::instance->addObject->transform().Find("Panel/Countdown")
                  ->gameObject().GetComponent<engine::ui::Text>()->text,
              "Ad break in 1");
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(LocalGameManager::instance->addObject->activeSelf());
}

TEST_F(CitySceneTest, TheWaveCompletePanelsNextButtonClosesItAndAsksForTheNextWave) {
    OpenCity(0);
    std::vector<std::string> sent;
    // The subscription is held in a local so that it lasts until the end of the test.
    auto listen = QuestMessageBus::messageSentEvent.Subscribe([&](const std::string& m) { sent.push_back(m); });
    UIManager::instance->EnableWaveCompleteUI();
    ASSERT_TRUE(UIManager::instance->waveCompleteUI->activeSelf());
    EXPECT_TRUE(world.Tap("HUD/WaveComplete/Next"));
    EXPECT_FALSE(UIManager::instance->waveCompleteUI->activeSelf());
    // Other messages may be sent too; the test only asks that this one is among them.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Spawn:Wave"), sent.end());
}

TEST_F(CitySceneTest, PauseButtonAndResumeWorkThroughTheHud) {
    OpenCity(0);
    EXPECT_TRUE(world.Tap("GameplayCanvas/PauseButton"));
    world.StepFrames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(UIManager::instance->pause->activeSelf());
    EXPECT_TRUE(world.Tap("HUD/Pause/Resume"));
    world.StepFrames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(UIManager::instance->pause->activeSelf());
}

TEST_F(CitySceneTest, AnAwardFloatsItsPointsAndCreditsThemWhenThePopupHasShown) {
    OpenCity(0);
    const int before = engine::PlayerPrefs::GetInt("CurrentCoins", 0);
    LocalGameManager::instance->AddPoints(100, engine::Vector3(0, 2, 5));
    world.StepFrames(1);
    // The "(Clone)" suffix marks an instantiated copy, so this finds the floating label and not
    // the template it was made from.
    GameObject* label = GameObject::Find("PointsLabel(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponentInChildren<engine::ui::Text>()->text, "+100");
    // The credit has to fall between about 3.9 s and 4.1 s after the award: the balance is still
    // untouched here and has grown by the full 100 after the next 0.2 s.
    world.AdvanceSeconds(3.9f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentCoins", 0), before);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentCoins", 0) - before, 100);
}

TEST_F(CitySceneTest, TheHeroWalksWithTheAxesAndTheMainCameraFollowsHim) {
    OpenCity(0);
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetComponent<QRV::TaviroController>(), nullptr);
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<QRV::TaviroCamera>(), nullptr);
    // Half a second of standing still lets the hero settle, so a small drop at the start does not
    // count in the height check.
    world.AdvanceSeconds(0.5f);
    const engine::Vector3 start = player->transform().position();
    world.SetAxis("Vertical", 1.0f);
    world.AdvanceSeconds(1.5f);
    world.SetAxis("Vertical", 0.0f);
    const engine::Vector3 end = player->transform().position();
    // He sets off along +z, and 2 m in 1.5 s asks for an average of more than about 1.3 m/s. Since
    // +z is forward, a camera with a smaller z stands behind him.
    EXPECT_GT(end.z - start.z, 2.0f);
    EXPECT_NEAR(end.y, start.y, 0.05f) << "the sidewalk he starts on holds him";
    EXPECT_LT(engine::Vector3::Distance(camera->transform().position(), end), 5.0f);
    EXPECT_LT(camera->transform().position().z, end.z) << "from behind";
}

}  // namespace
