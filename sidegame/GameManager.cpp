/*
 * Runs one level of the side game from its record to its result. Awake picks the record for the
 * selected mode and places the player; Start sets the music and then plays the opening cutscene or
 * calls StartLevel, which sets gameStarted and raises the start event. Kills reported to
 * OnEliminatenemies lead to LevelComplete, while LevelFail is the other ending; both set
 * isCompleted. The mode and level come from DataManager, or from the testing fields when it is
 * absent.
 */
#include "sidegame/GameManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GlobalSoundManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "sidegame/CutSceneManager.h"
#include "sidegame/DataManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GamePlayObjectiveHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/GunHanddle.h"
#include "sidegame/SniperSoundManager.h"
#include "sidegame/TimeManager.h"
#include "services/Zorvanta.h"

namespace {
// Level numbers count from 0, so level 10 here is the eleventh of mode 0.
bool ZombieMusic(int mode, int level) { return mode == 2 || (mode == 0 && level == 10); }
}  // namespace

void GameManager::Awake() {
    // The first manager keeps the slot; a later one does not displace it.
    if (!instance) instance = this;
    totalHeadShotsTaken = 0;
    gameStarted = false;
    // Time scale and physics step are global and outlive a scene, so a slowdown such as the one in
    // InvokeTimeScaleForLevel33 would otherwise carry over into this level.
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    const int mode = GetCurrentSelectedModeNo();
    // Modes outside 0 to 3 join the zombie branch, which leaves PickMissionRecord with 0, 1 and 3,
    // the modes its tables have entries for.
    if (mode == 2 || mode < 0 || mode > 3) {
        if (gamePlayLevelDataZombie.empty()) {
            engine::Debug::LogWarning("[sidegame] no zombie level record; a default one stands in");
            gamePlayLevelDataZombie.emplace_back();
        }
        // The zombie mode uses its first record whatever level is selected.
        currentLevelData = gamePlayLevelDataZombie.front();
        if (!allLevelDataZombie.empty() && allLevelDataZombie.front()) allLevelDataZombie.front()->SetActive(true);
    } else {
        PickMissionRecord(mode);
    }
    // Reads currentLevelData, so it must follow the choice of the record. The camera is placed
    // after it, because the player's position is final only then.
    AssignPostions();
    if (camera && Player_) camera->SetPosition(Player_->transform().position());
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get()) {
        if (sound->gamePlayAudioSource) sound->gamePlayAudioSource->Stop();
        if (ZombieMusic(GetCurrentSelectedModeNo(), GetCurrentSelectedLevelNo())) sound->PlayMusic(sound->zombieModeGpBg);
    }
    dump_ = std::make_unique<engine::DumpSection>("sideGameLevel", [this] {
        return nlohmann::json{{"gameStarted", gameStarted},
                              {"isCompleted", isCompleted},
                              {"levelFailed", failed_},
                              {"currentRemaingEnemies", currentRemaingEnemies},
                              {"totalEnemies", totalEnemies},
                              {"totalHeadShotsTaken", totalHeadShotsTaken},
                              {"timeScale", engine::Time::timeScale()}};
    });
}

void GameManager::Start() {
    // The city's music waits under the side game: paused, so the way back resumes it where it was.
    if (SoundManager* city = SoundManager::Instance(); city && city->bgMission && city->bgMission->isPlaying())
        city->bgMission->Pause();
    if (GlobalSoundManager* menu = Singleton<GlobalSoundManager>::Instance()) menu->stopBGSound();
    // This track also plays under the objective panel; a level whose record shows no objective
    // changes to gamePlaySoundClip further down.
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get()) sound->PlayMusic(sound->zombieModeGpBg);
    if (TimeManager* timer = TimeManager::instance.get()) {
        if (timer->loading) timer->loading->SetActive(false);
        if (timer->takingToSecretModeDialogue) timer->takingToSecretModeDialogue->SetActive(false);
    }
    CutSceneManager* cutScenes = CutSceneManager::Instance();
    // Without a playable timeline the level starts at once. With one, gameStarted stays false here
    // and StartLevel is left to a later call.
    if (currentLevelData.hasCutSceneOnStart && cutScenes && cutScenes->hasTimeline()) {
        cutScenes->PlayCutSceneForLevel(0);
    } else {
        StartLevel();
    }
    GamePlayObjectiveHandler* objective = GamePlayObjectiveHandler::Instance();
    // If the record wants an objective but there is no handler, neither branch runs and the music
    // started above goes on.
    if (currentLevelData.canShowObjective && objective) {
        objective->ShowObjective(currentLevelData.leftSidePanel);
        if (currentLevelData.canHaveSecondaryCamera && cutScenes) cutScenes->PlayCutSceneForLevel(0);
    } else if (!currentLevelData.canShowObjective) {
        if (SniperSoundManager* sound = SniperSoundManager::Instance.get()) sound->PlayMusic(sound->gamePlaySoundClip);
    }
}

// The dump's lambda reads this object's fields, so the section is released along with it.
void GameManager::OnDestroy() { dump_.reset(); }

// The mode indexes both tables directly. Slot 2 is null, so a call with mode 2, or with one
// outside 0 to 3, would break the lookup below.
void GameManager::PickMissionRecord(int mode) {
    std::vector<GamePlayLevelsData>* records[] = {&gamePlayLevelData, &gamePlayLevelDataAirport, nullptr,
                                                  &gamePlayLevelDataSpecialMode};
    std::vector<engine::Ref<engine::GameObject>>* objects[] = {&allLevelsData, &allLevelsDataAirport, nullptr,
                                                               &allLevelDataSpecialMode};
    std::vector<GamePlayLevelsData>& list = *records[mode];
    if (list.empty()) {
        engine::Debug::LogWarning("[sidegame] no level record for sub-mode " + std::to_string(mode) +
                                  "; a default one stands in");
        list.emplace_back();
    }
    const int asked = GetCurrentSelectedLevelNo();
    // The list has at least one entry by now, which std::clamp needs: its upper bound must not
    // fall below 0. With 10 records, an asked level of 12 becomes 9, and the warning shows them as
    // 13 and 10.
    const int level = std::clamp(asked, 0, static_cast<int>(list.size()) - 1);
    if (level != asked)
        engine::Debug::LogWarning("[sidegame] level " + std::to_string(asked + 1) + " of sub-mode " +
                                  std::to_string(mode) + " has no record; playing level " + std::to_string(level + 1));
    currentLevelData = list[level];
    // A record with no enemy count leaves both counters as they were; OnEliminatenemies completes
    // a level only when totalEnemies is above 0.
    if (currentLevelData.totalEnemiesToDestroy > 0)
        currentRemaingEnemies = totalEnemies = currentLevelData.totalEnemiesToDestroy;
    const auto& levelObjects = *objects[mode];
    // Uses the clamped level, so the scene object matches the record, and switches the mode's
    // other level objects off.
    for (int i = 0; i < static_cast<int>(levelObjects.size()); ++i)
        if (levelObjects[i]) levelObjects[i]->SetActive(i == level);
}

// With two enemies left, the first call leaves 1 and the second reaches 0 and completes the level.
// The isCompleted test keeps later kills from ending it again, also after a failure.
void GameManager::OnEliminatenemies() {
    --currentRemaingEnemies;
    // A mission ends with its last enemy; the zombie waves end their level themselves.
    if (GetCurrentSelectedModeNo() != 2 && currentRemaingEnemies <= 0 && !isCompleted && totalEnemies > 0)
        LevelComplete();
}

int GameManager::GetCurrentSelectedLevelNo() const {
    if (DataManager* data = DataManager::Instance()) return data->currentLevelSelected;
    return levelNoToStartForTesting;
}

int GameManager::GetCurrentSelectedModeNo() const {
    if (DataManager* data = DataManager::Instance()) return data->selectedMode;
    return modeNoToStartForTesting;
}

// Without a spawn point the angles are zero, so FPSEngineCharacterController::Start begins from an
// unturned view.
engine::Vector3 GameManager::GetEularAnglesForTheCamera() const {
    return currentLevelData.cameraSpawnPostion ? currentLevelData.cameraSpawnPostion->localEulerAngles()
                                               : engine::Vector3::zero;
}

// Searches the scene on each call, so callers keep the result in a local and test it for null.
GunHanddle* GameManager::Handle() const { return engine::FindObjectOfType<GunHanddle>(); }

void GameManager::AssignPostions() {
    if (!Player_) return;
    if (engine::Transform* start = currentLevelData.playerStartPostion.get()) {
        Player_->transform().SetPosition(start->position());
        Player_->transform().SetRotation(start->rotation());
    }
    // The player object takes the start pose, while its first child takes the camera angles. The
    // order of the player's children in the scene therefore matters.
    if (currentLevelData.cameraSpawnPostion && Player_->transform().childCount() > 0) {
        Player_->transform().GetChild(0)->SetLocalEulerAngles(currentLevelData.cameraSpawnPostion->localEulerAngles());
    }
    if (auto* look = Player_->GetComponent<FPSController>()) {
        look->minimumX = currentLevelData.minX;
        look->maximumX = currentLevelData.maxX;
        look->minimumY = currentLevelData.minY;
        look->maximumY = currentLevelData.maxY;
    }
    // On the first level of mode 0 the input controller passes no drag to the motor, and MarrOye
    // accepts shots without zoom.
    if (GetCurrentSelectedModeNo() == 0 && GetCurrentSelectedLevelNo() == 0) {
        if (auto* input = Player_->GetComponent<FPSInputController>()) input->canNotAim = true;
    }
}

void GameManager::StartLevel() {
    if (CutSceneManager* cutScenes = CutSceneManager::Instance()) cutScenes->StopAllCutScenes();
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->StartGame();
    canTakeAllHeadShots = currentLevelData.takeAllHeadShots;
    if (GunHanddle* handle = Handle()) handle->SwithGunOnLevelStart();
    if (virtualCameraRig) {
        // Only the camera component is switched off; the rig object stays active.
        if (auto* cam = virtualCameraRig->GetComponent<engine::Camera>()) cam->SetEnabled(false);
    }
    ShowOffscreenIndicators();
    // Set before the event is raised, so listeners that test gameStarted already find it true.
    gameStarted = true;
    gameStartedEvent.Invoke();
    ResetAllCutSceneText();
}

void GameManager::LevelComplete() {
    // Set first, so that a kill reported during the steps below cannot enter this method again
    // through OnEliminatenemies.
    isCompleted = true;
    engine::Debug::Log("[sidegame] level complete");
    if (Player_) {
        if (auto* input = Player_->GetComponent<FPSInputController>()) input->HideAim();
    }
    if (GunHanddle* handle = Handle()) handle->HideGun();
    // The view reset and the move apply to level number 5, the sixth, and only if a bullet camera
    // exists and is switched off.
    if (bulletCamera && !bulletCamera->enabled() && GetCurrentSelectedLevelNo() == 5 && Player_) {
        if (auto* look = Player_->GetComponent<FPSController>()) look->ReserCamera();
        if (playerPositionOnLevel2) Player_->transform().SetPosition(playerPositionOnLevel2->position());
    }
    // The reference is passed as a parameter because the coroutine's frame keeps parameters, while
    // captures would vanish with the temporary lambda at the first wait. It is tested again after
    // the wait, as the manager may be gone by then.
    StartCoroutine([](engine::Ref<GameManager> self) -> engine::Coroutine {
        co_await engine::WaitForEndOfFrame{};
        if (!self) co_return;
        if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->LevelComplete(self->GetCurrentSelectedLevelNo());
    }(engine::Ref<GameManager>(this)));
}

// Opens the fail panel at once, without the wait to the end of the frame that LevelComplete uses,
// and does not hide the gun.
void GameManager::LevelFail() {
    isCompleted = true;
    failed_ = true;
    engine::Debug::Log("[sidegame] level failed");
    if (Player_) {
        if (auto* input = Player_->GetComponent<FPSInputController>()) input->HideAim();
    }
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->LevelFail();
}

void GameManager::ShowOffscreenIndicators() {
    if (offscreenGroup) offscreenGroup->SetAlpha(1.0f);
}

// Changes only the group's opacity, so indicators can still be added and removed while hidden.
void GameManager::HideOffscreenIndication() {
    if (offscreenGroup) offscreenGroup->SetAlpha(0.0f);
}

void GameManager::AddToIndicator(engine::Transform* temp, int va) {
    if (indicator) indicator->AddIndicator(temp, va);
}

// Indicators are looked up by transform, so the component must sit on the object whose transform
// went to AddToIndicator.
void GameManager::RemovethisOffScreen(engine::Component* target) {
    if (indicator && target) indicator->RemoveIndicator(&target->transform());
}

void GameManager::ResetAllCutSceneText() {
    // Empty entries in the list are skipped.
    for (auto& text : allCutSceneText) {
        if (text) text->SetActive(false);
    }
}

void GameManager::ShowBanner() {
    if (Zorvanta* ads = Zorvanta::Instance()) {
        ads->showBigBanner(Zorvanta::Placeholders::GamePlay, "GamePlay", platform::admob::AdPosition::Center,
                           platform::max::BannerPosition::TopCenter);
    }
}

void GameManager::InvokeTimeScaleForLevel33() {
    // The name is the key by which CancelLevel33Invoke finds the pending call, so both strings
    // must match. At 0.0002 a game second lasts 5000 real seconds: FPSInputController stops aiming
    // below its 0.05 limit, while FPSEngineInputManager, which tests for 0, keeps reading.
    Invoke("InvokeTimeScaleForLevel33", 0.0f, [] { engine::Time::SetTimeScale(0.0002f); });
}

// Stops a call that is still pending; a time scale already lowered is not restored here.
void GameManager::CancelLevel33Invoke() { CancelInvoke("InvokeTimeScaleForLevel33"); }
