/*
 * Builds a small HUD, an ad-break object and a scene manager inside a registered scene, so that
 * loading the scene again builds everything afresh. SetUp creates the global manager and registers
 * the scenes; Open then stores the mode and loads the scene, whose builder refills `city` with
 * pointers to the new objects. Pointers copied out of `city` before a reload belong to the
 * previous build and must be read again. `extra` has to be set before Open, because it runs at the
 * end of the builder, ahead of the first frame.
 */
#pragma once
// A small city scene for the scene-manager, HUD and result-screen tests: the global state, a HUD with its
// state panels and gameplay canvases, and the scene manager, built inside a registered scene so reloads and
// scene changes can be followed.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace city_test {

inline constexpr const char* kScene = "CityFixtureScene";

struct CityObjects {
    LocalGameManager* manager = nullptr;
    UIManager* ui = nullptr;
    engine::GameObject* addObject = nullptr;
    engine::ui::CanvasGroup* gameplayCanvas = nullptr;
};

inline engine::GameObject* Panel(const char* name, engine::Transform& parent) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, &parent);
    go->SetActive(false);
    return go;
}

// Without a parent the group becomes a root object, so switching the HUD object off does not reach
// it.
inline engine::ui::CanvasGroup* Group(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return go->AddComponent<engine::ui::CanvasGroup>();
}

// Builds the HUD and the scene manager into the current scene.
inline CityObjects BuildCity() {
    CityObjects c;
    engine::GameObject* hud = engine::GameObject::CreateWith<engine::ui::RectTransform>("HUD");
    hud->AddComponent<engine::ui::CanvasGroup>();
    hud->AddComponent<engine::ui::GraphicRaycaster>();
    // The manager's panels are filled in after it is added; this works because wake and start come
    // with the frame that Open steps later.
    c.ui = hud->AddComponent<UIManager>();
    engine::Transform& t = hud->transform();
    c.ui->pause = Panel("Pause", t);
    c.ui->gamePlay = Panel("GamePlay", t);
    c.ui->levelComplete = Panel("LevelComplete", t);
    c.ui->levelFail = Panel("LevelFail", t);
    c.ui->rewardedVideo = Panel("RewardedVideo", t);
    c.ui->levelCompleteVideoPane = Panel("LevelCompleteVideo", t);
    c.ui->rateUsPanel = Panel("RateUs", t);
    c.ui->VideoNotAvailable = Panel("VideoNotAvailable", t);
    c.gameplayCanvas = Group("GameplayCanvas");
    c.ui->gpCanvasGroups.push_back(c.gameplayCanvas);
    c.ui->tutorialCanvas = Group("TutorialCanvas");

    engine::GameObject* managerGo = engine::GameObject::Create("LocalGameManager");
    c.addObject = engine::GameObject::Create("AdBreak");
    c.addObject->SetActive(false);
    c.manager = managerGo->AddComponent<LocalGameManager>();
    c.manager->addObject = c.addObject;
    // The HUD and the scene manager hold the same group, so a change made through either one shows
    // in `c.gameplayCanvas`.
    c.manager->canvasGroups.push_back(c.gameplayCanvas);
    return c;
}

class CityTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GlobalGameManager* global = nullptr;
    CityObjects city;
    // Counts runs of the scene builder: 1 after the first Open, 2 after one reload.
    int builds = 0;
    std::function<void(CityObjects&)> extra;

    void SetUp() override {
        engine::GameObject* g = engine::GameObject::Create("GlobalGameManager");
        global = g->AddComponent<GlobalGameManager>();
        global->testing = false;
        engine::SceneManager::RegisterScene(kScene, [this] {
            ++builds;
            city = BuildCity();
            if (extra) extra(city);
        });
        // Empty scenes give a scene change somewhere to land, after which ActiveScene reports
        // their name.
        engine::SceneManager::RegisterScene("ZombieMode", [] {});
        engine::SceneManager::RegisterScene("MainMenu", [] {});
    }

    // Loads the fixture scene in mode `m` and runs its first frame (wake and start).
    void Open(CurrentMode m) {
        // The mode must be in place before the load, so that the new scene's objects already see
        // it when they wake.
        global->currentGameMode = m;
        world.LoadScene(kScene);
        world.StepFrames(1);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static int Coins() { return engine::PlayerPrefs::GetInt("CurrentCoins", 0); }
};

}  // namespace city_test
