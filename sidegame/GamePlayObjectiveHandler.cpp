/*
 * Runs the briefing before a level: it shows a panel, types the mission text into it, reveals a
 * start button and then hands over to play. ShowObjective picks the left or the main panel and
 * starts the Type coroutine, whose handle in `typing_` lets a new briefing or a start cut it
 * short. StartMission leaves the main briefing through GameManager, while StartGame leaves the
 * left one through GamePlayUIHandler. Both put the time scale back to 1 and silence the typing
 * sound.
 */
#include "sidegame/GamePlayObjectiveHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "sidegame/CutSceneManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/SniperSoundManager.h"
#include "sidegame/ZombiesModeHandler.h"

namespace {
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void GamePlayObjectiveHandler::Awake() {
    if (!instance) instance = this;
    ShowGamePlayTargetInfo(levelData);
}

void GamePlayObjectiveHandler::ShowGamePlayTargetInfo(const LevelsData& data) {
    SetText(targetInGamePlay, " " + data.gamePlatTargetDetail);
}

// Leaves a clip that is already playing alone, so calling this at the end of typing and again at
// the start does not restart the music.
void GamePlayObjectiveHandler::PlayGameplayClipIfQuiet() {
    SniperSoundManager* sound = SniperSoundManager::Instance.get();
    if (sound && sound->gamePlayAudioSource && !sound->gamePlayAudioSource->isPlaying()) {
        sound->PlayMusic(sound->gamePlaySoundClip);
    }
}

void GamePlayObjectiveHandler::ShowObjective(bool leftSidePanelVal) {
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get()) sound->PlayOnShot(sound->levelStartClip);
    // Two typing coroutines would append to the same text in turn, so the old one ends before
    // another begins.
    StopCoroutine(typing_);
    if (leftSidePanelVal) {
        if (leftSidePanel) leftSidePanel->SetActive(true);
        if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->HideGamePlayUI();
        SetText(leftTargetDetail, levelData.targetDescription);
        SetText(leftMissionName, levelData.gameplayHeading);
        SetText(leftObjectiveDeatail, "");
        // Play freezes behind the left panel; StartGame sets the scale back to 1.
        engine::Time::SetTimeScale(0.0f);
        typing_ = StartCoroutine(Type(true));
        if (aud) aud->Play();
        ShowGamePlayTargetInfo(levelData);
        return;
    }
    if (parent) parent->SetActive(true);
    typing_ = StartCoroutine(Type(false));
    if (aud) aud->Play();
}

engine::Coroutine GamePlayObjectiveHandler::Type(bool left) {
    const engine::Ref<engine::ui::Text>& out = left ? leftObjectiveDeatail : objectiveDeatail;
    if (!left) {
        SetText(targetDetail, levelData.targetDescription);
        ShowGamePlayTargetInfo(levelData);
        SetText(missionName, levelData.missionHeading);
        SetText(objectiveDeatail, "");
    }
    // A reference into `levelData`, with the size read again on each pass: replacing `levelData`
    // during typing changes the characters still to come.
    const std::string& description = levelData.missionDescription;
    for (std::size_t i = 0; i < description.size(); ++i) {
        if (out) out->text += description[i];
        if (i + 1 == description.size() && aud) aud->Stop();
        // The wait counts real time because the left briefing holds the time scale at 0. A text of
        // 50 characters takes about 3 s.
        co_await engine::WaitForSecondsRealtime(kCharacterDelay);
    }
    // With an empty description the loop body never runs, so this is the stop that applies.
    if (aud) aud->Stop();
    if (left) {
        if (leftPanelStartButton) leftPanelStartButton->SetActive(true);
    } else if (startButton) {
        startButton->SetActive(true);
    }
    GameManager* level = GameManager::Instance();
    // Level number 10 gets no gameplay clip here; without a GameManager the clip plays.
    if (!level || level->GetCurrentSelectedLevelNo() != 10) PlayGameplayClipIfQuiet();
    if (left) engine::Time::SetTimeScale(0.0f);
}

void GamePlayObjectiveHandler::StartMission() {
    GameManager* level = GameManager::Instance();
    if (level) level->CancelLevel33Invoke();
    if (parent) parent->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    // Ends typing that is still under way, so a late finish cannot show the start button after
    // play has begun.
    StopCoroutine(typing_);
    if (level) level->StartLevel();
    SniperSoundManager* sound = SniperSoundManager::Instance.get();
    if (sound && sound->soundSource) sound->soundSource->Stop();
    if (aud) aud->Stop();
    PlayGameplayClipIfQuiet();
    if (auto* waves = ZombiesModeHandler::Instance()) waves->CancelTimeScaleInvoke();
}

void GamePlayObjectiveHandler::StartGame() {
    engine::Time::SetTimeScale(1.0f);
    StopCoroutine(typing_);
    if (leftSidePanel) leftSidePanel->SetActive(false);
    if (CutSceneManager* cutScenes = CutSceneManager::Instance()) cutScenes->StopAllCutScenes();
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->StartGame();
    if (aud) aud->Stop();
    SniperSoundManager* sound = SniperSoundManager::Instance.get();
    if (sound && sound->soundSource) sound->soundSource->Stop();
    PlayGameplayClipIfQuiet();
}
