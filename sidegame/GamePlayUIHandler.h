#pragma once
// The side game's UI manager: the gameplay HUD, pause, the result panels, the rewarded-video offer, the wave
// banner, music switching, the interstitials and the medium-rectangle banner, restart and the way back to the
// main menu. A scene object, found by `Instance()`; its pending timed calls die with it when it is disabled.
//
// Choices recorded here:
// - The music of `ResumeGamePlayMusic` is resumed only in the side game's level scene, tested by name
//   ("ZombieMode", and "GamePlay" for the module); the build's index 2 is another scene.
// - The offer's action runs at once when the player accepts, and once more when a rewarded video grants its
//   reward; the actions themselves must bear running twice.
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class GamePlayUIHandler : public SingletonBase<GamePlayUIHandler> {
public:
    engine::Ref<engine::GameObject> levelComplete, pauseMenu, levelFail, objective, gpPanel, rateUS, rewardedVideo,
        waveCompleteUI;
    engine::Ref<engine::GameObject> inputController, gamePlay;
    engine::Ref<engine::ui::Text> rewardedDetail;
    int levelNoForAds = 0;
    bool isScopeOpen = false;
    engine::Ref<engine::AudioSource> aud;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisbaleOnShootingTutorial;
    std::function<void()> action;

    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override;
    void OnDisable() override { CancelInvoke(); }

    void StartGame();
    void HideGunAndGPUI(bool hide);
    void HidePlayerAndGPUI(bool hide);
    void HideGamePlayUI();
    void PauseGame();
    void ResumeGame();
    void LevelComplete(int levelNo);
    void LevelFail();
    void ShowRewardedVideoPanel(const std::string& val, std::function<void()> act);
    void WatchVideo();
    void CloseRewardedVideoPanel();
    void NextLevel();
    void Restart();
    void RestartLevelComplete();
    void MainMenu();
    void QuitGame() { MainMenu(); }
    void RateUS();
    void ShowCompleteAd();
    void ResumeGamePlayMusic();

private:
    void BackToPlayMusic();
    void ToMenuMusic();
};
