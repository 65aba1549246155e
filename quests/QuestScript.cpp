/*
 * Runs one quest's content: its cut-scenes, the dialogue after them, the target location and the
 * quest vehicle. Start launches QuestStartRoutine, which shows the opening cut-scene and leads to
 * EnableSubQuestDialogues; closing that dialogue comes back as a manager event and reveals the
 * target in EnableLocation. While makeVehicleProminent is set, the path and heading point at the
 * quest car instead, and pathLocationTarget remembers where to lead the player once seated. The
 * cut-scene methods share currentCutsceneIndex and all switch scenes through EnableCutsceneObject.
 */
#include "quests/QuestScript.h"

#include "city/DriveVehicleScript.h"
#include "city/QuestDriveableVehicle.h"
#include "city/VehicleComponents.h"
#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "core/QuestConstantsTQ.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/PlayerManager.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/camerarig/VirtualCamera.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/PromptToGoRobotWhenGettingInQuestCar.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"
#include "quests/mapPathCreator.h"
#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"

namespace {

using platform::bytebrew::ByteBrew;
using platform::bytebrew::ProgressionType;

constexpr const char* kGetInTheCar = "GET IN THE CAR";

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(engine::Transform* transform, bool active) {
    if (transform) transform->gameObject().SetActive(active);
}

}  // namespace

// isCareerMode is the value cached by the last OnEnable, while the selected-quest check is read
// afresh on each call, so the answer can change while the quest is enabled.
bool QuestScript::UsesCareerManager() const { return isCareerMode || HelperFunctionsTQ::IsCareerModeQuestSelected(); }

void QuestScript::Awake() {
    pathLocationTarget = questTargetLocation ? &questTargetLocation->transform() : nullptr;
}

void QuestScript::OnEnable() {
    UIManager* ui = UIManager::instance.get();
    // The shop button is hidden by a zero scale rather than deactivated, so its object stays
    // active; OnDisable sets the scale back to one.
    if (ui && ui->shopButton) ui->shopButton->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (questMode != SelectedQuestMode::NONE)
        if (GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) global->currentQuestMode = questMode;
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // questEnabled makes the announcement happen once per quest object. Without a subscriber the
    // flag stays false, and a later enable tries again; the progression event waits with it.
    // Stages are reported from one, so questNumber 0 is sent as "1".
    if (questLocation && questEnabledEvent.HasSubscribers() && !questEnabled) {
        questEnabledEvent.Raise(this);
        const std::string stage = std::to_string(questNumber + 1);
        ByteBrew::NewProgressionEvent(ProgressionType::Started, "Level", stage);
        engine::Debug::LogError("Level " + stage + "start");
        questEnabled = true;
    }
    // Dropping the old subscriptions first keeps a repeated enable from handling each event twice.
    subscriptions_.clear();
    if (isCareerMode) {
        subscriptions_.push_back(QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Subscribe(
            this, [this](QuestDialogueType type, bool enabled, bool) { EnableLocation(type, enabled); }));
        subscriptions_.push_back(QuestManagerScriptCareerMode::getOffCarClickedOnLocationReachedEvent.Subscribe(
            this, [this] { UpdateCarPosition(); }));
    } else {
        subscriptions_.push_back(QuestManagerScript::OnDialogueEnabledEvent.Subscribe(
            this, [this](QuestDialogueType type, bool enabled) { EnableLocation(type, enabled); }));
        subscriptions_.push_back(
            QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript* q) { UpdateQuestStatus(q); }));
        subscriptions_.push_back(
            QuestManagerScript::OnLocationReachedEvent.Subscribe(this, [this] { DontMakeQuestVehicleProminent(); }));
        subscriptions_.push_back(QuestManagerScript::getOffCarClickedOnLocationReachedEvent.Subscribe(
            this, [this] { UpdateCarPosition(); }));
        subscriptions_.push_back(QuestDriveableVehicle::driveableVehicleEnabled.Subscribe(
            this, [this](QuestDriveableVehicle* v) { CacheQuestVehicle(v); }));
    }
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdateQuestVehiclePath(inVehicle, vehicle); }));
    if (questVehicle)
        subscriptions_.push_back(PromptToGoRobotWhenGettingInQuestCar::SwitchedToRobotInCarTriggerEvent.Subscribe(
            this, [this](bool inArea, QuestDriveableVehicle* v) { PromptToGetInVehicle(inArea, v); }));
    // A target that is already visible counts as revealed, so EnableLocation will not switch it on
    // again when a dialogue closes.
    if (questTargetLocation && questTargetLocation->activeInHierarchy()) locationEnabled = true;
}

void QuestScript::OnDisable() {
    UIManager* ui = UIManager::instance.get();
    if (ui && ui->shopButton) ui->shopButton->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Ends the repeating calls started with ENGINE_INVOKE_REPEATING, namely the vehicle check
    // after a cut-scene and ERW, which has no other stop in this class.
    CancelInvoke();
    subscriptions_.clear();
    if (activeQuestDriveableVehicle) makeVehicleProminent = false;
}

void QuestScript::Start() {
    // Low-end devices draw less distance: both the virtual cameras and the real ones get the
    // shorter far plane.
    if (HelperFunctionsTQ::isLowEndDevice()) {
        for (const auto& cam : virtualCams)
            if (cam) cam->m_Lens.FarClipPlane = kLowEndFarClip;
        for (const auto& cam : brainCams)
            if (cam) cam->farClipPlane = kLowEndFarClip;
    }
    // Started under its name because EnableCutsceneObject stops it by that same string; the two
    // must stay equal.
    StartCoroutine("QuestStartRoutine", QuestStartRoutine());
}

void QuestScript::Update() {
    if (!cutsceneEnabled) return;
    // Passes the pause state on every frame of a cut-scene: true while the time scale is zero,
    // false once time runs again, so the narrator follows the game's pause in both directions.
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseNarratorDuringCutscene(engine::Time::timeScale() == 0.0f);
}

engine::Coroutine QuestScript::QuestStartRoutine() {
    if (HasCutscenes()) EnableCutsceneObject(questCutscenesList.front(), true);
    // The career branch returns without waiting out the cut-scene, so another call, such as
    // DisableCurrentCutscene or SkipCutscenewithAd, has to end it. Once the weapon-equip quest is
    // done, the branch also leaves the calculation event and the dialogue alone.
    if (isCareerMode || HelperFunctionsTQ::IsCareerModeQuestSelected()) {
        if (HelperFunctionsTQ::IsWeaponEquipQuestComplete()) co_return;
        if (startCalculationEvent.HasSubscribers()) startCalculationEvent.Raise();
        EnableSubQuestDialogues();
        co_return;
    }
    // In the open world the opening cut-scene is timed here by the first entry's duration. The
    // calculation event is raised at this point only for a quest that has no cut-scene.
    if (HasCutscenes()) {
        co_await engine::WaitForSeconds(questCutscenesList.front().Duration());
        EnableCutsceneObject(questCutscenesList.front(), false);
    } else if (startCalculationEvent.HasSubscribers()) {
        startCalculationEvent.Raise();
    }
    if (UIManager* ui = UIManager::instance.get()) ui->RenderQuestCanvas(true);
    EnableSubQuestDialogues();
}

void QuestScript::EnableSubQuestDialogues() {
    // A quest that reveals its target after the cut-scene goes through the dialogue first. One
    // without that setting, or without a target, goes straight back to play with the traffic
    // spawner and the gameplay canvases on.
    if (enableLocationAfterCutscene && questTargetLocation) {
        StartCoroutine("SubQuestDialogueRoutine", SubQuestDialogueRoutine());
        return;
    }
    if (PlayerManager* players = PlayerManager::instance.get()) SetActive(players->trafficSpawner.get(), true);
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
}

engine::Coroutine QuestScript::SubQuestDialogueRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    // Must be set before the dialogue is requested: EnableLocation reveals the target on the
    // closing event only while this flag is true.
    canEnableLocation = true;
    if (UsesCareerManager()) {
        if (auto* career = QuestManagerScriptCareerMode::instance.get())
            career->EnableQuestDialogue(dialogueStringAfterCutscene, true);
    } else if (auto* manager = QuestManagerScript::instance.get()) {
        manager->EnableQuestDialogue(dialogueStringAfterCutscene, true);
    }
}

void QuestScript::EnableLocation(QuestDialogueType type, bool enabled) {
    // Reveals the target once, when a player dialogue closes. SubQuestDialogueRoutine must have
    // armed canEnableLocation, the target must not be revealed yet, and the quest car must not be
    // prominent, because then the player is to be led to the car first.
    if (enableLocationAfterCutscene && type == QuestDialogueType::PLAYER && questTargetLocation && !enabled &&
        !locationEnabled && canEnableLocation && !makeVehicleProminent) {
        SetActive(pathLocationTarget.get(), true);
        canEnableLocation = false;
        locationEnabled = true;
    }
    // This test ignores the dialogue type: when a dialogue of any kind closes while the car is
    // prominent, the path and the heading go back to the car.
    if (!enabled && makeVehicleProminent && activeQuestDriveableVehicle) SetDriveableVehAsPathTarget();
}

void QuestScript::ShowSkipButton(bool show) {
    QuestRelatedUI* hud = nullptr;
    if (isCareerMode) {
        if (auto* career = QuestManagerScriptCareerMode::instance.get()) hud = &career->questUI;
    } else if (auto* manager = QuestManagerScript::instance.get()) {
        hud = &manager->questUI;
    }
    if (hud && hud->skipCutsceneButton) hud->skipCutsceneButton->gameObject().SetActive(show);
}

// Switches one cut-scene on or off together with everything that must not run beside it: the
// player, pedestrians, optionally traffic, the robot camera and the gameplay canvases. Turning it
// off also marks the entry as played and moves currentCutsceneIndex on, so code that needs the
// entry must read it before the call.
void QuestScript::EnableCutsceneObject(QuestCutsceneObject& cutscene, bool enable) {
    cutsceneEnabled = enable;
    currentCutscene = cutscene.cutscene;
    if (cutsceneEnabledEvent.HasSubscribers()) cutsceneEnabledEvent.Raise(&cutscene, enable);
    // An entry without an object has still updated the flag and told the listeners, but the
    // player, the cameras and the canvases are left untouched.
    if (!cutscene.cutscene) return;
    PlayerManager* players = PlayerManager::instance.get();
    if (players) players->EnableCurrentPlayer(!enable);
    if (LocalGameManager* local = LocalGameManager::instance.get()) {
        SetActive(local->pedestriansContainer.get(), !enable);
        if (disableTrafficDuringCutscenes) SetActive(local->trafficContainer.get(), !enable);
    }
    UIManager* ui = UIManager::instance.get();
    if (enable) {
        if (cutscene.isPlayed() && canSkipCutsceneEvent.HasSubscribers()) canSkipCutsceneEvent.Raise();
        cutscene.cutscene->SetActive(true);
        ByteBrew::NewProgressionEvent(ProgressionType::Started, "CutSceneLevel", std::to_string(questNumber + 1));
        if (ui) {
            ui->RenderAllGameplayCanvases(false);
            ui->RenderQuestCanvas(false);
            ui->EnableSecretModeCanvasGroup();
        }
        if (players && players->robotCam) players->robotCam->SetEnabled(false);
        ShowSkipButton(true);
        return;
    }
    // When a cut-scene is ended early, QuestStartRoutine may still be waiting for its duration;
    // left running, it would end the scene and open the dialogue a second time.
    StopCoroutine("QuestStartRoutine");
    ShowSkipButton(false);
    if (players && players->robotCam) players->robotCam->SetEnabled(true);
    if (players) SetActive(players->trafficSpawner.get(), true);
    if (ui) {
        ui->RenderAllGameplayCanvases(true);
        ui->RenderQuestCanvas(true);
    }
    SetActive(carsContainer.get(), true);
    // The player's vehicle may not be ready at this moment, so enabling it is tried every 0.1 s
    // until EnablePlayerVechicleIfNotEnabled succeeds and cancels the repetition.
    ENGINE_INVOKE_REPEATING(EnablePlayerVechicleIfNotEnabled, 0.1f, 0.1f);
    cutscene.cutscene->SetActive(false);
    cutscene.SetIsPlayed();
    // Stops at the last entry instead of running past it: with two cut-scenes the index goes from
    // 0 to 1 and then stays at 1.
    if (currentCutsceneIndex < static_cast<int>(questCutscenesList.size()) - 1) ++currentCutsceneIndex;
    SetActive(carsContainer.get(), false);
}

void QuestScript::EnablePlayerVechicleIfNotEnabled() {
    PlayerManager* players = PlayerManager::instance.get();
    // The repetition goes on while there is no active vehicle or while EnableVehicle answers
    // false.
    if (players && players->activePlayerVehicle && players->EnableVehicle(true))
        ENGINE_CANCEL_INVOKE(EnablePlayerVechicleIfNotEnabled);
}

// The pointer leads into questCutscenesList and is valid only until that list changes. An index
// outside the list gives null and a warning, which callers must check.
QuestCutsceneObject* QuestScript::CutsceneAt(int index) {
    if (index < 0 || index >= static_cast<int>(questCutscenesList.size())) {
        engine::Debug::LogWarning("[quest] " + questName + " has no cut-scene " + std::to_string(index));
        return nullptr;
    }
    return &questCutscenesList[static_cast<std::size_t>(index)];
}

void QuestScript::EnableCutsceneAtIndex(int index) {
    if (!CutsceneAt(index)) return;
    // Set at once rather than when the scene appears, so Update already passes on the pause state
    // during the delay and the fade. The handle kept below lets SkipCutscenewithAd stop the
    // sequence.
    cutsceneEnabled = true;
    cutsceneRoutine = StartCoroutine(CutsceneWithFades(index));
}

// Waits one second, fades in if asked, shows the scene for its duration, fades out if asked and
// then ends it. Each fade adds 2.5 s: for a 10 s scene with both fades, the object appears after
// 3.5 s and is switched off after 16 s.
engine::Coroutine QuestScript::CutsceneWithFades(int index) {
    co_await engine::WaitForSeconds(1.0f);
    QuestCutsceneObject* entry = CutsceneAt(index);
    if (!entry) co_return;
    UIManager* ui = UIManager::instance.get();
    if (entry->startingTransition == QuestCutsceneObject::CutsceneTransition::FADEINOUT) {
        if (ui) SetActive(ui->fadeImage.get(), true);
        co_await engine::WaitForSeconds(2.5f);
    }
    EnableCutsceneObject(questCutscenesList[static_cast<std::size_t>(index)], true);
    co_await engine::WaitForSeconds(GetCurrentCutsceneDuration());
    if (questCutscenesList[static_cast<std::size_t>(index)].endingTransition ==
        QuestCutsceneObject::CutsceneTransition::FADEINOUT) {
        // The UI manager is fetched again because the pointer taken before the waits may no longer
        // be valid.
        if (UIManager* fadeUi = UIManager::instance.get()) SetActive(fadeUi->fadeImage.get(), true);
        co_await engine::WaitForSeconds(2.5f);
    }
    EnableCutsceneObject(questCutscenesList[static_cast<std::size_t>(index)], false);
}

void QuestScript::DisableCutsceneAtIndex(int index) {
    if (QuestCutsceneObject* entry = CutsceneAt(index)) EnableCutsceneObject(*entry, false);
}

void QuestScript::DisableCurrentCutscene() { DisableCutsceneAtIndex(currentCutsceneIndex); }

float QuestScript::GetCurrentCutsceneDuration() const {
    // With no cut-scenes, or an index outside the list, the duration is zero, so a caller that
    // waits for it gets no invalid access and no long wait.
    if (currentCutsceneIndex < 0 || currentCutsceneIndex >= static_cast<int>(questCutscenesList.size())) return 0.0f;
    return questCutscenesList[static_cast<std::size_t>(currentCutsceneIndex)].Duration();
}

void QuestScript::SkipCutScene() {
    if (CustomAdsManager::isRewardedVideoLoaded()) {
        if (Zorvanta* ads = Zorvanta::Instance()) {
            // The callback may come after this quest has been destroyed, so it holds a Ref and
            // tests it instead of capturing a bare pointer.
            engine::Ref<QuestScript> self(this);
            ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, "GamePlay", [self] {
                if (self) self->SkipCutscenewithAd();
            });
        }
        return;
    }
    // Without a loaded video the cut-scene simply plays on, and the player only sees the notice of
    // the current mode.
    if (UIManager* ui = UIManager::instance.get()) isCareerMode ? ui->AdNotavailableCareer() : ui->AdNotavailable();
}

void QuestScript::SkipCutscenewithAd() {
    // The timed sequence must stop before the scene is ended below, or it would later end the
    // scene again and move currentCutsceneIndex on once more.
    if (cutsceneRoutine) StopCoroutine(cutsceneRoutine);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopNarrator();
    ByteBrew::NewProgressionEvent(ProgressionType::Completed, "CutSceneLevel", std::to_string(questNumber + 1));
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->RenderQuestCanvas(true);
    // Read before DisableCurrentCutscene, which advances currentCutsceneIndex; read afterwards, it
    // could be the next cut-scene's entry. The entry decides whether skipping leads to the
    // dialogue or straight back to play.
    const QuestCutsceneObject* entry =
        currentCutsceneIndex >= 0 && currentCutsceneIndex < static_cast<int>(questCutscenesList.size())
            ? &questCutscenesList[static_cast<std::size_t>(currentCutsceneIndex)]
            : nullptr;
    if (entry && entry->enableDialogueWhenDisabled) {
        EnableSubQuestDialogues();
    } else {
        if (PlayerManager* players = PlayerManager::instance.get()) SetActive(players->trafficSpawner.get(), true);
        if (ui) ui->RenderAllGameplayCanvases(true);
    }
    if (CareerModeMissionManager* missions = CareerModeMissionManager::instance.get();
        missions && missions->cutsceneCareerMode) {
        missions->SkipConversationScene();
        // Cleared so that the conversation is skipped once and a later skip does not repeat it.
        missions->cutsceneCareerMode = false;
    }
    DisableCurrentCutscene();
}

void QuestScript::EnableCurrentSubQuetsObjects() {
    if (activeSubQuestIndex < 0 || activeSubQuestIndex >= static_cast<int>(subQuestTasks.size())) return;
    SetActive(subQuestTasks[static_cast<std::size_t>(activeSubQuestIndex)].get(), true);
    // The index stays at the last task: with three tasks, successive calls activate 0, 1 and 2,
    // and further calls activate 2 again. Earlier tasks are not switched off here.
    if (activeSubQuestIndex < static_cast<int>(subQuestTasks.size()) - 1) ++activeSubQuestIndex;
}

void QuestScript::SendMessageToQuestMachine(const std::string& message) { QuestMessageBus::Send(message, this); }

void QuestScript::InvokeStateEvent(int index, bool active) {
    // Content may pass an index without events; it is ignored without a log line.
    if (index < 0 || index >= static_cast<int>(questStateEvents.size())) return;
    const ActiveStateEvents& events = questStateEvents[static_cast<std::size_t>(index)];
    (active ? events.eventOnActive : events.eventOnDeactive).Invoke();
}

// --- quest vehicle ---

void QuestScript::ShowHeading(const std::string& heading) {
    if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->questUI.ShowHeading(heading);
    // Raised even when there is no manager to show the heading, so listeners still receive it.
    QuestManagerScript::InvokeHeadingEnabledEvent(heading);
}

void QuestScript::EnableDriveableVehicle() {
    if (!questVehicle) return;
    questVehicle->gameObject().SetActive(true);
    // While the car is the goal, the target is hidden so that the player is not drawn to both.
    if (makeVehicleProminent) SetActive(questTargetLocation.get(), false);
    activeQuestDriveableVehicle = questVehicle;
}

void QuestScript::CacheQuestVehicle(QuestDriveableVehicle* vehicle) { activeQuestDriveableVehicle = vehicle; }

void QuestScript::MakeCarProminent(bool makeProminent) {
    makeVehicleProminent = makeProminent;
    if (activeQuestDriveableVehicle) activeQuestDriveableVehicle->MakeCarProminent(makeProminent);
    // Only the hiding is done here. Passing false does not bring the target back;
    // UpdateQuestVehiclePath does that when the player boards the quest car.
    if (makeProminent) SetActive(pathLocationTarget.get(), false);
}

void QuestScript::SetDriveableVehAsPathTarget() {
    if (mapPathCreator* path = mapPathCreator::instance.get())
        path->SetTarget(activeQuestDriveableVehicle ? &activeQuestDriveableVehicle->transform() : nullptr);
    MakeCarProminent(true);
    if (!makeVehicleProminent || !activeQuestDriveableVehicle) return;
    // The current heading has to be saved before the next call overwrites it, since
    // UpdateQuestVehiclePath puts it back once the player is in the car.
    if (QuestManagerScript* manager = QuestManagerScript::instance.get())
        previousHeadingText = manager->questUI.HeadingText();
    ShowHeading(kGetInTheCar);
    SetActive(pathLocationTarget.get(), false);
}

void QuestScript::SetPathTarget(engine::Transform* target) {
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->SetTarget(target);
    // Remembers the target only when it is not the quest car itself. Leading the player to the car
    // thus keeps the real destination, which is needed again after boarding. Without an active
    // quest car nothing is remembered.
    if (activeQuestDriveableVehicle && target != &activeQuestDriveableVehicle->transform()) pathLocationTarget = target;
}

void QuestScript::UpdateQuestVehiclePath(bool inVehicle, engine::Transform* vehicle) {
    // Repeated reports of the same seat and vehicle are dropped, so path and heading are not reset
    // each time. seatedKnown_ lets the first report through even if it equals the initial values.
    if (seatedKnown_ && inVehicle == lastSeated_ && vehicle == lastSeatVehicle_.get()) return;
    seatedKnown_ = true;
    lastSeated_ = inVehicle;
    lastSeatVehicle_ = vehicle;
    QuestDriveableVehicle* active = activeQuestDriveableVehicle.get();
    UIManager* ui = UIManager::instance.get();
    // Boarding the quest car turns the path back to the remembered destination, shows it and
    // restores the saved heading.
    if (inVehicle && active && vehicle == &active->transform()) {
        if (!pathLocationTarget) return;
        SetPathTarget(pathLocationTarget.get());
        SetActive(pathLocationTarget.get(), true);
        active->MakeCarProminent(false);
        if (ui) ui->RenderAllGameplayCanvases(true);
        if (previousHeadingText.empty()) return;
        ShowHeading(previousHeadingText);
        if (ui) {
            SetActive(ui->robotUI.get(), true);
            PlayerManager* players = PlayerManager::instance.get();
            // The fire button stays as it is while the robot is flying.
            if (!(players && players->isRobotFlying())) SetActive(ui->robotFireButton.get(), true);
        }
        makeVehicleProminent = false;
        return;
    }
    // Reached on foot or in another vehicle: as long as the car is still wanted, the path, the
    // marking and the heading lead back to it.
    if (makeVehicleProminent && active) {
        SetPathTarget(&active->transform());
        SetActive(pathLocationTarget.get(), false);
        active->MakeCarProminent(true);
        ShowHeading(kGetInTheCar);
    }
}

void QuestScript::PromptToGetInVehicle(bool inVehicleArea, QuestDriveableVehicle* triggeredVehicle) {
    UIManager* ui = UIManager::instance.get();
    // The area of a different vehicle only turns the prompt off; path and heading stay unchanged.
    if (triggeredVehicle != questVehicle.get()) {
        if (ui) ui->GetInVehiclePrompt(PlayerKind::robot, false);
        return;
    }
    PlayerManager* players = PlayerManager::instance.get();
    const PlayerKind state = players ? players->playerState : PlayerKind::robot;
    bool prompt = false;
    // On a bike or in a flying car the player does not need the quest car, so the path, the target
    // and the earlier heading return as if it had been boarded.
    if (state == PlayerKind::bike || state == PlayerKind::flyingCar) {
        if (!pathLocationTarget) return;
        SetPathTarget(pathLocationTarget.get());
        SetActive(pathLocationTarget.get(), true);
        if (activeQuestDriveableVehicle) activeQuestDriveableVehicle->MakeCarProminent(false);
        if (ui) {
            ui->DisableGetInCarButtonAnimation();
            ui->RenderAllGameplayCanvases(true);
        }
        if (!previousHeadingText.empty()) ShowHeading(previousHeadingText);
        return;
    }
    // Only a robot inside the area of a still wanted car gets the prompt. In the remaining cases,
    // leaving the area included, prompt stays false and the call below takes it away.
    if (state == PlayerKind::robot && inVehicleArea && activeQuestDriveableVehicle && !questComplete &&
        makeVehicleProminent) {
        ShowHeading(kGetInTheCar);
        prompt = true;
    }
    if (ui) ui->GetInVehiclePrompt(PlayerKind::robot, prompt);
}

void QuestScript::DontMakeQuestVehicleProminent() {
    if (!activeQuestDriveableVehicle) return;
    makeVehicleProminent = false;
    activeQuestDriveableVehicle->MakeCarProminent(false);
}

void QuestScript::UpdateQuestStatus(QuestScript*) {
    // The completed quest passed in is not looked at. Setting questComplete also stops
    // PromptToGetInVehicle from offering the car again, and the car's quest trigger gives way to
    // its default handle trigger.
    makeVehicleProminent = false;
    questComplete = true;
    if (QuestDriveableVehicle* active = activeQuestDriveableVehicle.get()) {
        SetActive(active->questDriveableVehicleTriggerScript.get(), false);
        SetActive(active->defaultHandleTrigger.get(), true);
    }
    if (UIManager* ui = UIManager::instance.get()) ui->DisableGetInCarButtonAnimation();
}

void QuestScript::UpdateCarPosition() {
    if (!vehicleParkPointOnLocationReached) return;
    engine::GameObject* vehicle = nullptr;
    if (isCareerMode) {
        if (auto* career = QuestManagerScriptCareerMode::instance.get()) vehicle = career->activePlayerVehicle.get();
    } else if (auto* manager = QuestManagerScript::instance.get()) {
        vehicle = manager->activePlayerVehicle.get();
    }
    if (!vehicle) return;
    auto* components = vehicle->GetComponent<VehicleComponents>();
    // The handle trigger is off while the car jumps to the parking point and while the
    // VehicleParkedEvent listeners run, so the move itself cannot set it off; it comes back on
    // last.
    if (components) SetActive(components->handleTrigger.get(), false);
    vehicle->transform().SetPositionAndRotation(vehicleParkPointOnLocationReached->position(),
                                                vehicleParkPointOnLocationReached->rotation());
    if (VehicleParkedEvent.HasSubscribers()) VehicleParkedEvent.Raise();
    if (components) SetActive(components->handleTrigger.get(), true);
}

// --- content hooks ---

void QuestScript::ResetKilledGangstersCount() {
    // These counts belong to no single quest object, so kills from an earlier quest would carry
    // over without this reset.
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
}

void QuestScript::EnableWaveCompleteUI() {
    if (UIManager* ui = UIManager::instance.get()) ui->EnableWaveCompleteUI();
}

void QuestScript::EnablePlayerCar(bool enable) {
    if (PlayerManager* players = PlayerManager::instance.get()) players->EnablePlayerCar(enable);
}

void QuestScript::EnableRobot(bool enable) {
    if (PlayerManager* players = PlayerManager::instance.get()) players->EnableRobot(enable);
}

void QuestScript::EnableEnemyTargetIndicators(bool enable) {
    for (const auto& indicator : enemyTargetIndicators) SetActive(indicator.get(), enable);
}

void QuestScript::EnablePathLine(bool enable) {
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->EnablePathLine(enable);
}

void QuestScript::DisablePathCalculation() {
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->DisablePathCalculation();
}

void QuestScript::MakeRobotFireButtonProminent(bool makeProminent) {
    if (MakeFireButtonProminentEvent.HasSubscribers()) MakeFireButtonProminentEvent.Raise(makeProminent);
}

void QuestScript::ChangeRobotPosition(engine::Transform& target) {
    PlayerManager* players = PlayerManager::instance.get();
    if (!players) return;
    // The bike state and flying are ended before the robot is placed, so that neither is still
    // moving it when its position is set.
    if (players->playerState == PlayerKind::bike) players->TTRobot();
    if (players->isRobotFlying()) players->HardEndFlying();
    if (players->robot) players->robot->transform().SetPositionAndRotation(target.position(), target.rotation());
}

void QuestScript::EnableRobotControls() {
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->robotUI.get(), true);
}

void QuestScript::DisableGetINCarButton() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->getInOutCarBtn) return;
    // The button stays visible but stops reacting to presses; nothing in this class makes it
    // interactable again.
    if (auto* button = ui->getInOutCarBtn->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
}

void QuestScript::CompleteQuestManually() {
    if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->CompleteQuestManually();
}

// The argument is inverted on its way to the container: true hides the cars, false shows them.
void QuestScript::DisbaleTraffic(bool disable) { SetActive(carsContainer.get(), !disable); }

void QuestScript::AddToCoins(int amount) {
    if (GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) global->addToCoins(amount, false);
}

// ERW does not cancel itself, so the rifle is checked every 0.2 s and equipped again if needed
// until OnDisable cancels the repetition.
void QuestScript::EquipRangedWeapon() { ENGINE_INVOKE_REPEATING(ERW, 0.2f, 0.2f); }

void QuestScript::ERW() {
    if (PlayerManager* players = PlayerManager::instance.get()) players->EquipRifleIfNotEquipped();
}
