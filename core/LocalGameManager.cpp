/*
 * Runs a session of the city scene, from preparing it for the selected mode to choosing which
 * scene loads next. Awake settles the mode that Start and Update branch on, Start resets state
 * left by an earlier scene, and Update counts play time towards the ad break. Awards and mission
 * steps are delayed calls, so their effects land later than the method that asked for them.
 * PointsCollected closes the registered mission, while StartMissionDelay picks what follows a
 * finished level. Progress that must outlive the scene goes to the global game manager and
 * PlayerPrefs.
 */
#include "core/LocalGameManager.h"

#include <algorithm>
#include <string>

#include "core/GlobalGameManager.h"
#include "core/GlobalGiftManager.h"
#include "core/GlobalSoundManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/KelMessagingSystem.h"
#include "core/ObjectiveManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/QuestConstantsTQ.h"
#include "core/SoundManager.h"
#include "core/StoreLinks.h"
#include "core/TQConstants.h"
#include "core/TextPopupController.h"
#include "core/UIManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/nav/NavMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "platform/shooterkit/ResetOnDeath.h"
#include "quests/MegaMissionManager.h"
#include "quests/SemiMission.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"
#include "shop/TaviroShop.h"
#include "sidegame/SniperSoundManager.h"
#include "sidegame/TimeManager.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr const char* kSelectedModePref = TQConstants::SELECTED_MODE_PREF;
constexpr int kSelectedModeFreePlay = 0;
constexpr int kSelectedModeZombie = 2;
constexpr float kAdTimerMinTimeScale = 0.2f;
constexpr float kPlainAwardDelay = 1.0f;
constexpr float kTutorialMissionDelay = 2.0f;
constexpr float kCompleteMissionDelay = 4.0f;

// Turns an area name into a mask with one bit set: area 0 gives 1, area 3 gives 8. The remainder
// keeps the shift below 32, and the unsigned 1 lets bit 31 be set without signed overflow.
int AreaMask(const char* areaName) {
    const int area = engine::NavMesh::GetAreaFromName(areaName);
    if (area < 0) {
        engine::Debug::LogWarning(std::string("[gameplay] LocalGameManager: unknown navigation area \"") + areaName +
                                  "\", its mask is 0");
        return 0;
    }
    return static_cast<int>(1u << (area % 32));
}

// Can return null when no global manager exists, so each caller tests the result before using it.
GlobalGameManager* Global() { return Singleton<GlobalGameManager>::Instance(); }

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->EffectsSounds(sound->buttonSound);
}

// The seconds a floating text stays fully visible when no controller is in the scene.
constexpr float kDefaultPopupSeconds = 4.0f;

void ForceResetAllPanels() {
    if (KelMessagingSystem* messaging = KelMessagingSystem::Instance()) messaging->forceResetAllPanels();
}

void GiveGift(int index) {
    if (GlobalGiftManager* gifts = Singleton<GlobalGiftManager>::Instance()) {
        gifts->initGiftSystemAndGiveGift(index, false, nullptr);
        return;
    }
    engine::Debug::LogWarning("[city] no gift popup in the scene, gift " + std::to_string(index) +
                              " not offered");
}

bool HasNetwork() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

// The mode has to be read before the mode objects are switched on. The open-world environment is
// activated in career mode as well. Without a global manager the ad wait keeps its default of 200
// s.
void LocalGameManager::Awake() {
    instance = this;
    walkableMask = AreaMask("Walkable");
    pedestrianMask = AreaMask("Pedestrian");
    selectedMode = HelperFunctionsTQ::GetCurrentMode();
    if (selectedMode == CurrentMode::OPENWORLD && openWorldModeObject) openWorldModeObject->SetActive(true);
    if (selectedMode == CurrentMode::CAREER && carrerModeObject) carrerModeObject->SetActive(true);
    if (openWorldModeEnv) openWorldModeEnv->SetActive(true);
    if (const GlobalGameManager* global = Global())
        adWaitInSeconds = global->m_JsonData.waitBeforeShowingAdInSeconds;
}

void LocalGameManager::Start() {
    tempTime = 0.0f;
    if (TimeManager::instance && TimeManager::instance->loading) TimeManager::instance->loading->SetActive(false);
    // These counters are static and keep their values across a scene load, so a reloaded level
    // would otherwise start with the kills of the last attempt.
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    isLevelFailed = false;
    if (SniperSoundManager::Instance) SniperSoundManager::Instance->PauseMusic();
    if (GlobalSoundManager* globalSound = Singleton<GlobalSoundManager>::Instance()) globalSound->stopBGSound();
    engine::AudioListener::SetVolume(1.0f);
    // The time scale is global. A scene entered while it was still 0 from OnPause would stand
    // still, and the delayed mission start below would not come due.
    engine::Time::SetTimeScale(1.0f);
    for (auto& stuff : startStuff)
        if (stuff) stuff->SetActive(true);
    CustomAdsManager::ShowBannerAd();
    if (PermenentUIPanelHandler* permanent = PermenentUIPanelHandler::Instance.get())
        if (permanent->PlayerPower) permanent->PlayerPower->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->CityBgSound(sound->citybg, false);
        sound->MisssionBgSound(sound->enemyShooting, false);
    }
    if (TaviroShop::Instance) TaviroShop::Instance->UpdateButtonsGP();
    if (textPoints) textPoints->text = std::to_string(currentPoint);
    GlobalGameManager* global = Global();
    if (HelperFunctionsTQ::CanShowAdOnGameplayStart() && global && global->canShowAdOnGpStart) {
        if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
        // The flag lives on the global manager, so clearing it here also stops the ad on later
        // starts until something sets it again.
        global->canShowAdOnGpStart = false;
    }
    // This runs after the ad decision above, so whatever it changes can affect only a later start,
    // not this one.
    if (HelperFunctionsTQ::AdShownOnIntroScene()) HelperFunctionsTQ::SetCanShowAdOnGameplayStart();
    if (!trafficContainer) trafficContainer = engine::GameObject::Find("TrafficCarsContainer");
    if (selectedMode == CurrentMode::CAREER && engine::PlayerPrefs::GetInt(TutorialManager::kDonePref, 0) == 1)
        AfterTutorialTransformation();
}

// The count adds scaled frame time: with a wait of 200, normal speed reaches it after 200 real
// seconds, but a time scale of 0.5 needs 400. At 0.2 or below nothing is added. The count is set
// back to 0 rather than reduced by the wait, so any excess is dropped.
void LocalGameManager::Update() {
    if (selectedMode != CurrentMode::OPENWORLD) return;
    if (engine::Time::timeScale() > kAdTimerMinTimeScale) tempTime += engine::Time::deltaTime();
    if (tempTime < static_cast<float>(adWaitInSeconds)) return;
    EnableAdObject();
    tempTime = 0.0f;
}

void LocalGameManager::EnableAdObject() {
    if (UIManager* ui = UIManager::instance.get()) {
        if (!ui->isUIManagerCanvasEnabled()) ui->EnableUIManagerCanvas(true);
        ui->EnableTutorialCanvas(false);
    }
    if (addObject) addObject->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseNarrator(true);
}

// Undoes the canvas and narrator changes of EnableAdObject. The ad object is not hidden here.
// Clearing the count again discards play time gathered while the break was up, so the next break
// is a full wait away.
void LocalGameManager::ResumeGameAfterAd() {
    if (UIManager* ui = UIManager::instance.get()) ui->EnableTutorialCanvas(true);
    tempTime = 0.0f;
    engine::Time::SetTimeScale(1.0f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseNarrator(false);
}

void LocalGameManager::AddPoints(int points, const engine::Vector3& worldPosition) {
    TextPopupController* popups = TextPopupController::Instance();
    float delay = kDefaultPopupSeconds;
    if (popups) {
        popups->CreatePopup(worldPosition, "+" + std::to_string(points));
        delay = popups->popupDisableTimer;
    }
    // Every award gets its own delayed call, so overlapping awards each credit their own amount.
    Invoke("AddPoints#" + std::to_string(++awardCounter_), delay, [this, points] { Credit(points); });
}

void LocalGameManager::AddPointsAtCentre(int points, const std::string& text) {
    TextPopupController* popups = TextPopupController::Instance();
    float delay = kDefaultPopupSeconds;
    if (popups) {
        popups->CreatePopup(text);
        delay = popups->popupDisableTimer;
    }
    Invoke("AddPoints#" + std::to_string(++awardCounter_), delay, [this, points] { Credit(points); });
}

// The three award methods share one counter, so awards made in a row get the names "AddPoints#1",
// "AddPoints#2" and so on, whichever method made them. A fixed name would make separate awards
// indistinguishable to anything that works by name.
void LocalGameManager::AddPoints(int points) {
    Invoke("AddPoints#" + std::to_string(++awardCounter_), kPlainAwardDelay, [this, points] { Credit(points); });
}

void LocalGameManager::Credit(int points) {
    creditedPoints_ += points;
    if (GlobalGameManager* global = Global())
        global->addToCoins(points, true);
    else
        engine::Debug::LogWarning("[gameplay] LocalGameManager: no global game manager, " + std::to_string(points) +
                                  " coins not credited");
}

void LocalGameManager::InvokeplayerVoilenceEvent(VictimType victim) {
    if (playerCausedVoilenceEvent.HasSubscribers()) playerCausedVoilenceEvent.Raise(victim);
}

void LocalGameManager::InvokeGameOverEvent() {
    if (GameOverEvent.HasSubscribers()) GameOverEvent.Raise();
}

// The reason stays in levelFail after the failure. OnWacthVideo reads it later to decide whether a
// gift may be offered, so it has to be set before the result buttons are used.
void LocalGameManager::Fail(LevelFailWajah reason) {
    levelFail = reason;
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAll();
    isLevelFailed = true;
}

// Clears the failed flag but leaves levelFail as it was. The character's own reset component is
// preferred, and the player manager heals when there is no current player or no such component.
// Without a player manager nobody is healed, yet the time scale still returns to 1.
void LocalGameManager::HealPlayer() {
    isLevelFailed = false;
    if (PlayerManager* players = PlayerManager::instance.get()) {
        engine::Transform* player = players->currentPlayer.get();
        auto* reset = player ? player->GetComponent<shooter_kit::ResetOnDeath>() : nullptr;
        if (reset)
            reset->HealCharacter();
        else
            players->HealCurrentPlayer();
    }
    engine::Time::SetTimeScale(1.0f);
}

void LocalGameManager::AfterTutorialTransformation() { ENGINE_INVOKE(StartMission, kTutorialMissionDelay); }

void LocalGameManager::TurnOnArrows(bool on) {
    if (arrows) arrows->SetActive(on);
}

// Makes this the mission that PointsCollected will finish and replaces the default target of 1000
// with the mission's own. startingTime uses the same clock as endingTime, so the two can be
// subtracted.
void LocalGameManager::RegisterSemiMission(SemiMission& semiMission) {
    mission = &semiMission;
    totalPointToCollect = semiMission.totalPointToCollect;
    AddPoints(0);
    startingTime = engine::Time::time();
}

void LocalGameManager::UpdateLevelCompleteObjects(bool disable) {
    for (auto& group : canvasGroups)
        if (group) UIManager::SetGroupVisible(*group, !disable);
    if (m_PlayerBike && m_PlayerBike->activeSelf()) m_PlayerBike->SetActive(!disable);
}

void LocalGameManager::ReloadActiveScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

// The mode is stored in PlayerPrefs and, if present, in the global manager before the reload, so
// the objects that wake in the reloaded scene meet the new mode. Reloading first would risk them
// reading the old one.
void LocalGameManager::ToOpenWorldAndReload() {
    engine::PlayerPrefs::SetInt(kSelectedModePref, kSelectedModeFreePlay);
    engine::PlayerPrefs::Save();
    if (GlobalGameManager* global = Global()) {
        global->currentGameMode = CurrentMode::OPENWORLD;
        global->LevelComplete();
    }
    ReloadActiveScene();
}

// The last level has no successor, so it switches to open world instead. On an earlier level,
// canCompleteLevel set to false skips the global LevelComplete call but still reloads the scene.
void LocalGameManager::CompleteLevelAndReload() {
    GlobalGameManager* global = Global();
    if (global && global->isLastLevelSelected()) {
        ToOpenWorldAndReload();
        return;
    }
    if (global && canCompleteLevel) global->LevelComplete();
    ReloadActiveScene();
}

// Decides in a fixed order. Zombie mode switched off completes the level at once. Otherwise an
// available secret mode that is neither played nor held until after the career goes to the timer,
// and then an unplayed zombie mode on the last level loads its scene. For example, on the last
// level with the secret mode available, the timer branch wins and the zombie scene is not loaded
// here.
void LocalGameManager::StartMissionDelay() {
    GlobalGameManager* global = Global();
    if (!global) {
        engine::Debug::LogError("[gameplay] LocalGameManager: no global game manager; continue reloads the city");
        ReloadActiveScene();
        return;
    }
    if (global->disableZombieMode) {
        CompleteLevelAndReload();
        return;
    }
    // A missing secret-mode timer counts as "secret mode not available".
    TimeManager* timer = TimeManager::instance.get();
    const bool secretAvailable = timer && timer->isSecretModeAvailable;
    const bool zombiePlayed = engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) != 0;
    const bool afterCareer = HelperFunctionsTQ::LoadSecretModeAfterCareerMode();
    const bool lastLevel = global->isLastLevelSelected();
    if (secretAvailable && !zombiePlayed && !afterCareer) {
        if (UIManager* ui = UIManager::instance.get()) {
            ui->RenderAllGameplayCanvases(true);
            if (ui->levelComplete) ui->levelComplete->SetActive(false);
        }
        // timer cannot be null here, because secretAvailable is true only when the timer exists.
        timer->QuestComplete();
        return;
    }
    if (lastLevel && !zombiePlayed) {
        engine::PlayerPrefs::SetInt(kSelectedModePref, kSelectedModeZombie);
        engine::PlayerPrefs::Save();
        if (timer && timer->loading) timer->loading->SetActive(true);
        engine::SceneManager::LoadScene(TQConstants::ZOMBIE_MODE_SCENE_NAME);
        return;
    }
    // The last level with the secret mode played (or held for after the career), and every case the flow
    // has no step for: do what the career does without the zombie mode, so continue never leaves the player
    // on the result screen.
    CompleteLevelAndReload();
}

void LocalGameManager::OnBack() {
    engine::Time::SetTimeScale(1.0f);
    ForceResetAllPanels();
    engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME);
    ButtonSound();
}

void LocalGameManager::Reset() {
    ForceResetAllPanels();
    engine::Time::SetTimeScale(1.0f);
    ReloadActiveScene();
}

// Time scale 0 also holds pending awards and mission delays, since those run on scaled time. They
// continue once OnResume sets the scale to 1, whatever it was before the pause.
void LocalGameManager::OnPause() {
    ButtonSound();
    engine::AudioListener::SetVolume(1.0f);
    engine::Time::SetTimeScale(0.0f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAll();
    if (UIManager* ui = UIManager::instance.get()) ui->UIHandler(UIState::pause);
    CustomAdsManager::ShowGPEndAd();
}

void LocalGameManager::OnResume() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAll();
    engine::AudioListener::SetVolume(1.0f);
    ButtonSound();
    engine::Time::SetTimeScale(1.0f);
    if (UIManager* ui = UIManager::instance.get()) ui->UIHandler(UIState::resume);
}

// Does not choose a level itself. It leaves a flag in PlayerPrefs before reloading, so the flag is
// already set when the new scene's objects wake.
void LocalGameManager::StartNextLevel() {
    engine::Time::SetTimeScale(1.0f);
    engine::PlayerPrefs::SetInt(kNextLevelClickedPref, 1);
    ForceResetAllPanels();
    ButtonSound();
    ReloadActiveScene();
}

void LocalGameManager::OnClose() {
    ForceResetAllPanels();
    CustomAdsManager::ShowGPEndAd();
    engine::SceneManager::LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);
}

void LocalGameManager::ShowObjective() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(completeAllMissionsClip);
    if (ObjectiveManager* banner = ObjectiveManager::instance.get())
        banner->StartText("COMPLETE ALL THE MISSIONS", "MISSION OBJECTIVE");
    else
        engine::Debug::Log("[city] objective \"MISSION OBJECTIVE\": COMPLETE ALL THE MISSIONS");
}

// Suits a repeating timer: while the objective banner is visible it returns and leaves the timer
// running. Once the banner is gone, or if there is none, it cancels its own repeat first so that
// the result panel is raised once.
void LocalGameManager::CheckingForObjective() {
    const ObjectiveManager* banner = ObjectiveManager::instance.get();
    if (banner && banner->panel && banner->panel->activeInHierarchy()) return;
    ENGINE_CANCEL_INVOKE(CheckingForObjective);
    ShowPanel();
}

// Rate-us appears only when "Rate" is not 1 and the stored level is at least 2. Level 1 goes
// straight to the level-complete state, and level 2 with "Rate" at 0 asks first.
void LocalGameManager::ShowPanel() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    const bool rated = engine::PlayerPrefs::GetInt(kRatePref, 0) == 1;
    const bool earlyLevel = engine::PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref, 0) < 2;
    ui->UIHandler(rated || earlyLevel ? UIState::levelComplete : UIState::rateUS);
}

void LocalGameManager::OnRateUS() {
    StoreLinks::Open(StoreLinks::kRateUs);
    engine::PlayerPrefs::SetInt(kRatePref, 1);
    engine::PlayerPrefs::Save();
    if (UIManager* ui = UIManager::instance.get()) ui->UIHandler(UIState::levelComplete);
}

// Leaves "Rate" unset, unlike OnRateUS, so ShowPanel can ask again after a later level.
void LocalGameManager::OnLater() {
    if (UIManager* ui = UIManager::instance.get()) ui->UIHandler(UIState::levelComplete);
}

// Repeated calls stop at zero: a target of 1000 becomes 500, then 0, and stays 0.
void LocalGameManager::LowerPointTarget() {
    totalPointToCollect = std::max(0, totalPointToCollect - kRewardedPanelPointPenalty);
}

// The video panel needs an ads object, an available video and a network connection. If one is
// missing, the level-complete state shows and the target drops at once. When the video panel does
// show, the target drops in RewardedVideoPanelClose instead, so neither path lowers it twice.
void LocalGameManager::ShowRewardedPanel() {
    UIManager* ui = UIManager::instance.get();
    Zorvanta* ads = Zorvanta::Instance();
    if (ads && ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true) && HasNetwork()) {
        if (ui) ui->UIHandler(UIState::rewardedVideo);
        return;
    }
    if (ui) ui->UIHandler(UIState::levelComplete);
    LowerPointTarget();
}

void LocalGameManager::RewardedVideoPanelClose() { LowerPointTarget(); }

// Acts only after a failure by lost health; for other reasons the button does nothing.
void LocalGameManager::OnWacthVideo() {
    if (levelFail != LevelFailWajah::healthDown) return;
    if (CustomAdsManager::isRewardedVideoLoaded()) {
        GiveGift(1);
    } else if (UIManager* ui = UIManager::instance.get()) {
        ui->VideoNotAvailablePanelShow();
    }
}

void LocalGameManager::StartTutorial() {
    if (TutorialManager::instance) TutorialManager::instance->StartTutorialSeq();
}

// OnStart is raised even when the scene has no mission chain, so its listeners cannot assume that
// a mission is running.
void LocalGameManager::StartMission() {
    voiceOverPlaying_ = false;
    if (MegaMissionManager::megaMission)
        MegaMissionManager::megaMission->StartMission([this] { OnComplete(); });
    else
        engine::Debug::LogWarning("[gameplay] LocalGameManager: no level-mission chain in the scene");
    OnStart.Invoke();
}

// Works once per manager, because the guard is not cleared again. The completed flag and end time
// are set immediately, while the mission hears of it 4 s later.
void LocalGameManager::PointsCollected() {
    if (pointsCollected_) return;
    pointsCollected_ = true;
    completed = true;
    endingTime = engine::Time::time();
    Invoke("PointsCollected", kCompleteMissionDelay, [this] {
        // The mission is tested when the delay ends, not when it was scheduled, since it may have
        // gone in between. Dropping the reference afterwards lets a new mission register.
        if (mission) mission->OnCompleteCurrentMission();
        mission.Reset();
    });
}
