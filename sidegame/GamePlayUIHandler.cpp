/*
 * Switches the side game between play, pause, the rewarded offer and the result panels, keeping
 * panels, time scale and music in step. Pause and the offer freeze time and go through
 * ToMenuMusic; resuming or accepting restores the scale and goes through BackToPlayMusic, with
 * `isScopeOpen` carrying the interrupted heartbeat between the two. Results hide the HUD and use
 * delayed calls to bring the music back. Restart and menu actions load a scene by name, some after
 * writing the selection to DataManager.
 */
#include "sidegame/GamePlayUIHandler.h"

#include "core/TQConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"
#include "sidegame/DataManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GunHanddle.h"
#include "sidegame/SniperSoundManager.h"

namespace {
SniperSoundManager* Sound() { return SniperSoundManager::Instance.get(); }

void StopSource(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Stop();
}

// Mode 2, and level 10 of mode 0, take `zombieModeGpBg`; mode 1 with level 10 takes the ordinary
// clip. Without a GameManager the mode counts as 2.
const SniperSoundManager::Clip& LevelMusic(const SniperSoundManager& sound) {
    GameManager* level = GameManager::Instance();
    const int mode = level ? level->GetCurrentSelectedModeNo() : 2;
    const int no = level ? level->GetCurrentSelectedLevelNo() : 0;
    return (mode == 2 || (mode == 0 && no == 10)) ? sound.zombieModeGpBg : sound.gamePlaySoundClip;
}
}  // namespace

void GamePlayUIHandler::Start() {
    if (objective) objective->SetActive(true);
}

void GamePlayUIHandler::StartGame() {
    if (gpPanel) gpPanel->SetActive(true);
}

void GamePlayUIHandler::HideGamePlayUI() {
    if (gpPanel) gpPanel->SetActive(false);
}

// Both components are looked up on the `inputController` object, and each missing piece is skipped
// by itself.
void GamePlayUIHandler::HideGunAndGPUI(bool hide) {
    GameManager* level = GameManager::Instance();
    GunHanddle* handle = level ? level->Handle() : nullptr;
    FPSInputController* input = inputController ? inputController->GetComponent<FPSInputController>() : nullptr;
    FPSController* look = inputController ? inputController->GetComponent<FPSController>() : nullptr;
    if (hide) {
        if (handle) handle->HideGun();
        if (input) input->HideAim();
        if (look) {
            // This flag runs opposite to `hide`: false goes with hiding, true with showing.
            look->HideGun(false);
            look->StopAllProcessOfPlayerRotation();
        }
        if (gamePlay) gamePlay->SetActive(false);
        return;
    }
    if (handle) handle->ShowGun();
    if (look) look->HideGun(true);
    if (gamePlay) gamePlay->SetActive(true);
    if (input) input->DoNotZoom();
    if (level) {
        level->ResetAllCutSceneText();
        level->ShowOffscreenIndicators();
    }
}

// The listed objects get the inverse of `hide`, so showing activates all of them, whatever state
// they had before.
void GamePlayUIHandler::HidePlayerAndGPUI(bool hide) {
    if (GameManager* level = GameManager::Instance()) {
        hide ? level->HideOffscreenIndication() : level->ShowOffscreenIndicators();
    }
    for (auto& object : objectsToDisbaleOnShootingTutorial) {
        if (object) object->SetActive(!hide);
    }
}

// The flag records that a heartbeat was cut off, for BackToPlayMusic to restart. A second call
// before the return finds the heartbeat silent and leaves the flag set.
void GamePlayUIHandler::ToMenuMusic() {
    SniperSoundManager* sound = Sound();
    if (!sound) return;
    StopSource(sound->ambientSource);
    sound->PlayMusic(sound->mmSound);
    if (sound->heartBeat && sound->heartBeat->isPlaying()) {
        sound->heartBeat->Stop();
        isScopeOpen = true;
    }
}

// With no heartbeat to restore, the level's own music starts again and the banner is asked for.
// Otherwise the gameplay source stops, heartbeat and ambient sound restart, and the flag is
// cleared so that the next pause starts afresh.
void GamePlayUIHandler::BackToPlayMusic() {
    SniperSoundManager* sound = Sound();
    if (!sound) return;
    if (!isScopeOpen) {
        sound->PlayMusic(LevelMusic(*sound));
        if (GameManager* level = GameManager::Instance()) level->ShowBanner();
        return;
    }
    StopSource(sound->gamePlayAudioSource);
    if (sound->heartBeat) sound->heartBeat->Play();
    if (sound->ambientSource) sound->ambientSource->Play();
    isScopeOpen = false;
}

void GamePlayUIHandler::PauseGame() {
    CustomAdsManager::ShowGPEndAd();
    if (pauseMenu) pauseMenu->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    ToMenuMusic();
}

void GamePlayUIHandler::ResumeGame() {
    if (pauseMenu) pauseMenu->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    BackToPlayMusic();
}

// The HUD and heartbeat stop at once, while the panel waits 3 s. The music call is queued only
// when the panel opens, so it comes 5 s after that, 8 s after the completion. The level number is
// kept for RestartLevelComplete.
void GamePlayUIHandler::LevelComplete(int levelNo) {
    levelNoForAds = levelNo;
    if (gpPanel) gpPanel->SetActive(false);
    if (SniperSoundManager* sound = Sound()) StopSource(sound->heartBeat);
    Invoke("ShowLevelComplete", 3.0f, [this] {
        if (levelComplete) levelComplete->SetActive(true);
        if (SniperSoundManager* sound = Sound()) {
            sound->PauseMusic();
            StopSource(sound->crowdScreaming);
            StopSource(sound->ambientSource);
        }
        Invoke("ResumeGamePlayMusic", 5.0f, [this] { ResumeGamePlayMusic(); });
    });
}

// Unlike LevelComplete, the panel shows without a delay, so the music call comes 5 s after the
// failure itself.
void GamePlayUIHandler::LevelFail() {
    if (levelFail) levelFail->SetActive(true);
    if (gpPanel) gpPanel->SetActive(false);
    if (SniperSoundManager* sound = Sound()) {
        StopSource(sound->ambientSource);
        sound->PauseMusic();
        StopSource(sound->heartBeat);
    }
    ShowCompleteAd();
    Invoke("ResumeGamePlayMusic", 5.0f, [this] { ResumeGamePlayMusic(); });
}

void GamePlayUIHandler::ShowCompleteAd() {
    if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
}

void GamePlayUIHandler::ResumeGamePlayMusic() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene != TQConstants::ZOMBIE_MODE_SCENE_NAME && scene != "GamePlay") return;
    if (SniperSoundManager* sound = Sound()) {
        sound->PlayMusic(sound->mmSound);
        // Counterpart of the PauseMusic call made when a result panel opens.
        sound->ResumeMusic();
    }
}

// Only one action is held: a new offer replaces the action of an earlier one. Time stays frozen
// until WatchVideo or CloseRewardedVideoPanel sets the scale to 1.
void GamePlayUIHandler::ShowRewardedVideoPanel(const std::string& val, std::function<void()> act) {
    if (rewardedVideo) rewardedVideo->SetActive(true);
    if (rewardedDetail) rewardedDetail->text = val;
    action = std::move(act);
    ToMenuMusic();
    engine::Time::SetTimeScale(0.0f);
}

void GamePlayUIHandler::WatchVideo() {
    // Works on a copy, so the function being run stays alive even if it assigns a new `action`.
    std::function<void()> act = action;
    Zorvanta* ads = Zorvanta::Instance();
    if (ads && ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true)) {
        ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay", act);
    } else if (ads) {
        ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    }
    if (act) act();
    if (rewardedVideo) rewardedVideo->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    BackToPlayMusic();
}

// Turning the offer down ends the level as a fail.
void GamePlayUIHandler::CloseRewardedVideoPanel() {
    if (GameManager* level = GameManager::Instance()) level->LevelFail();
    if (rewardedVideo) rewardedVideo->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
}

void GamePlayUIHandler::RateUS() {
    DataManager* data = DataManager::Instance();
    // Without a DataManager the level is -1, which matches neither 4 nor 9, so the panel stays
    // hidden.
    const int level = data ? data->currentLevelSelected : -1;
    if ((level == 4 || level == 9) && !engine::PlayerPrefs::HasKey("rate_us") && rateUS) rateUS->SetActive(true);
}

void GamePlayUIHandler::NextLevel() {
    DataManager* data = DataManager::Instance();
    if (!data || !data->newModeUnlocked) return;
    data->showLevelSelection = true;
    engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME);
}

void GamePlayUIHandler::Restart() { engine::SceneManager::LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME); }

// Selects the number stored by LevelComplete again before reloading, whatever the selection has
// become since.
void GamePlayUIHandler::RestartLevelComplete() {
    if (DataManager* data = DataManager::Instance()) data->currentLevelSelected = levelNoForAds;
    Restart();
}

void GamePlayUIHandler::MainMenu() { engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME); }
