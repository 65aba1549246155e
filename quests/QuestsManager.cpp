/*
 * Keeps the state side quests share and drives their screens: instructions, end and death panels,
 * speed readout, helicopter ride and most-wanted quest. Selecting a quest copies its analytics
 * name into `CurrentLog`; `Quests::SetActive` then reports under that name and calls back here for
 * the instruction or end panel. The ride and the most-wanted quest hide the quest markers while
 * they run, and the ride also moves the minimap's target after a delay.
 */
#include "quests/QuestsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "city/CarController.h"
#include "city/VehicleComponents.h"
#include "city/WantedLevelManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "platform/minimap/MapCanvasController.h"
#include "platform/minimap/MapItem.h"
#include "platform/shooterkit/HelicopterController.h"
#include "quests/QuestObjects.h"
#include "services/Analyzer.h"

namespace {

constexpr float kRetryLoadDelay = 0.1f;
constexpr float kMinimapSwitchDelay = 1.0f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

void ShowMarkers(bool show) {
    if (QuestObjects* markers = QuestObjects::Instance.get()) {
        if (show) markers->EnableAllObjects();
        else markers->DisableAllObjects();
    }
}

}  // namespace

void QuestsManager::Awake() {
    Instance = this;
    // The callback captures `this`, so the section has to go when the manager does; holding it in
    // `dump_` ties the two together.
    dump_ = std::make_unique<engine::DumpSection>("sideQuests", [this] { return DumpState(); });
}

void QuestsManager::OnDestroy() {
    // Clears the pointer only if it is still ours, so a manager that has since taken over in
    // `Awake` stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

void QuestsManager::EnableQuest(int index, bool start) {
    CurrentQuest = index;
    Quests* quest = CurrentQuestObject();
    // Set before the start below, because that call reports under this name. An index outside the
    // list is still stored in `CurrentQuest`, but leaves the name empty and starts nothing.
    CurrentLog = quest ? quest->AnalyticLog : std::string();
    if (start && quest) quest->SetActive(true, AnalyticEventType::Started);
}

Quests* QuestsManager::CurrentQuestObject() const {
    if (CurrentQuest < 0 || CurrentQuest >= static_cast<int>(Quests_.size())) return nullptr;
    return Quests_[static_cast<std::size_t>(CurrentQuest)].get();
}

void QuestsManager::ShowInstruction(const std::string& text) {
    if (engine::ui::Text* t = InstructionsText.get()) t->text = text;
    SetActive(InstructionsPanel, true);
}

void QuestsManager::ShowPanel(const engine::Ref<engine::GameObject>& panel) { SetActive(panel, true); }

void QuestsManager::ShowDeathPanel(const std::string& text) {
    // Time and sound stay stopped until `Retry` restores them.
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetPause(true);
    if (engine::ui::Text* t = DeathText.get()) t->text = text;
    SetActive(DeathPanel, true);
}

// Stretches load progress so that 0.9 already fills the bar: 0.45 gives 0.5, and 0.9 or 1.0 gives
// 1.
float QuestsManager::LoadingFill(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

void QuestsManager::BtnRetry() { StartCoroutine("Retry", Retry()); }

engine::Coroutine QuestsManager::Retry() {
    SetActive(LoadingPanel, true);
    // Undoes the freeze from `ShowDeathPanel` ahead of the wait below, since a delay counted in
    // game time would not elapse at scale zero.
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
    if (engine::ui::Image* fill = LoadingBarFG.get()) fill->SetFillAmount(0.0f);
    co_await engine::WaitForSeconds(kRetryLoadDelay);
    auto load = engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().name());
    // A load that could not be started ends the routine here; otherwise the bar is refreshed once
    // a frame.
    while (load && !load->isDone()) {
        if (engine::ui::Image* fill = LoadingBarFG.get()) fill->SetFillAmount(LoadingFill(load->progress()));
        co_await engine::NextFrame{};
    }
}

std::string QuestsManager::SpeedLabel(float speed) {
    char buffer[32];
    // `nearbyint` rounds halves to the even number in the default rounding mode, so 72.5 reads
    // "72KM/H" and 73.5 reads "74KM/H".
    std::snprintf(buffer, sizeof buffer, "%.0fKM/H", static_cast<double>(std::nearbyint(speed)));
    return buffer;
}

void QuestsManager::FixedUpdate() {
    CarController* car = CarController::Instance.get();
    // With no car, or a disabled one, the last speed stays on the label.
    if (!car || !car->enabled()) return;
    if (engine::ui::Text* t = SpeedText.get()) t->text = SpeedLabel(car->CurrentSpeed());
}

// --- helicopter ---

void QuestsManager::BtnEnterHelicopter() {
    shooter_kit::HelicopterController* heli = HelicopterController_.get();
    if (!heli) return;
    // The hidden player rides along as the helicopter's child, so `BtnExitHelicopter` brings him
    // back wherever it has flown.
    if (engine::GameObject* p = Player_.get()) p->transform().SetParent(&heli->transform());
    // Cleared before the start, because leaving the helicopter fails an active quest unless this
    // has become true during the ride.
    IsQuestCompleted = false;
    SetActive(Player_, false);
    SetActive(PlayerCamera_, false);
    SetActive(PlayerCanvas, false);
    SetActive(HelicopterEntryPoint, false);
    SetActive(HelicopterCanvas, true);
    if (platform::camerarig::FreeLookCamera* rig = HelicopterCamera.get()) rig->SetTarget(&heli->transform());
    // Until the intro is recorded as completed, the helicopter can be flown but its quest does not
    // start.
    if (engine::PlayerPrefs::GetInt(kIntroCompletedPref) == 1)
        if (Quests* quest = HelicopterQuest.get()) {
            CurrentLog = quest->AnalyticLog;
            quest->SetActive(true, AnalyticEventType::Started);
        }
    if (platform::camerarig::FreeLookCamera* rig = HelicopterCamera.get()) rig->gameObject().SetActive(true);
    heli->SetEnabled(true);
    // `PointMinimapAtHelicopter` searches by this tag, so it must be in place before the delayed
    // call runs.
    heli->gameObject().SetTag(PlayerTag);
    ShowMarkers(false);
    // Drops a switch still waiting from a recent exit. Leave at 0 s and enter again at 0.4 s: the
    // player switch due at 1.0 s is cancelled and the helicopter one runs at 1.4 s. The exit does
    // the same in reverse.
    ENGINE_CANCEL_INVOKE(PointMinimapAtPlayer);
    ENGINE_INVOKE(PointMinimapAtHelicopter, kMinimapSwitchDelay);
}

void QuestsManager::BtnExitHelicopter() {
    shooter_kit::HelicopterController* heli = HelicopterController_.get();
    if (engine::GameObject* p = Player_.get()) {
        // Detached before being shown, so that he no longer moves with the helicopter or depends
        // on its active state.
        p->transform().SetParent(nullptr);
        p->SetActive(true);
    }
    SetActive(PlayerCamera_, true);
    SetActive(PlayerCanvas, true);
    SetActive(HelicopterEntryPoint, true);
    SetActive(HelicopterCanvas, false);
    platform::camerarig::FreeLookCamera* rig = HelicopterCamera.get();
    if (rig) rig->gameObject().SetActive(false);
    // Leaving early counts as failure: `Quests::SetActive` reports it, clears `IsQuestActive`,
    // shows the failed panel and hides the quest's object.
    if (IsQuestActive && !IsQuestCompleted)
        if (Quests* quest = HelicopterQuest.get()) {
            CurrentLog = quest->AnalyticLog;
            quest->SetActive(false, AnalyticEventType::Failed);
        }
    SetActive(StatsObject, false);
    if (rig) rig->SetTarget(nullptr);
    if (heli) {
        heli->SetEnabled(false);
        heli->gameObject().SetTag(EmptyTag);
    }
    // Entering hides the markers in any case, but they come back only once the intro is completed.
    if (engine::PlayerPrefs::GetInt(kIntroCompletedPref) == 1) ShowMarkers(true);
    ENGINE_CANCEL_INVOKE(PointMinimapAtHelicopter);
    ENGINE_INVOKE(PointMinimapAtPlayer, kMinimapSwitchDelay);
}

void QuestsManager::PointMinimapAtHelicopter() {
    platform::minimap::MapCanvasController* map = platform::minimap::MapCanvasController::instance.get();
    if (!map) return;
    // The tag is shared with other objects, so the helicopter component picks the right one; if
    // none has it, the map keeps its target.
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(PlayerTag))
        if (go->GetComponent<shooter_kit::HelicopterController>()) map->playerTransform = &go->transform();
}

void QuestsManager::PointMinimapAtPlayer() {
    platform::minimap::MapCanvasController* map = platform::minimap::MapCanvasController::instance.get();
    if (!map) return;
    engine::GameObject* last = nullptr;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(PlayerTag))
        if (!go->GetComponent<VehicleComponents>() || !go->GetComponent<shooter_kit::HelicopterController>()) last = go;
    // The last match in the search order wins; with no match the map keeps its target.
    if (last) map->playerTransform = &last->transform();
}

// --- most wanted ---

void QuestsManager::SetCopMarkers(bool on) {
    for (const auto& cop : otherCops) {
        engine::GameObject* go = cop.get();
        // Cops that are unset or inactive in the hierarchy are passed over, and their markers keep
        // their state.
        if (!go || !go->activeInHierarchy()) continue;
        if (auto* marker = go->GetComponentInChildren<platform::minimap::MapItem>(true)) marker->SetEnabled(on);
    }
}

void QuestsManager::StartMostWantedQuest() {
    IsMostWantedQuestOn = true;
    SetObjective(kMostWantedPanel, true);
    SetCopMarkers(true);
    // The target is read when the text is built: a `MostWantedLevel` of 3 gives "EARN 3 WANTED
    // STARS".
    ShowInstruction("EARN " + std::to_string(MostWantedLevel) +
                    " WANTED STARS BY FIGHTING COPS TO COMPLETE THE QUEST!!!");
    ShowMarkers(false);
    if (WantedLevelManager* wanted = WantedLevelManager::instance.get()) {
        // Stars earned before the quest are wiped, both the count and the pictures, so the player
        // begins from zero.
        wanted->m_wantedLevelUI.totalStarsActive = 0;
        wanted->m_wantedLevelUI.SetAllStarsOff();
    }
}

void QuestsManager::CompleteMostWantedQuest() {
    // This quest does not go through `Quests::SetActive`, so it records its completion, shows the
    // panel and reports under a fixed name here, leaving `CurrentLog` and `IsQuestActive` alone.
    engine::PlayerPrefs::SetInt(kCopQuestCompletedPref, 1);
    IsMostWantedQuestOn = false;
    HideAllObjectives();
    SetCopMarkers(false);
    SetObjective(kMostWantedPanel, false);
    ShowPanel(QuestCompletePanel);
    ShowMarkers(true);
    Analyzer::QuestCompletedEvent("MostWanted");
    // Comes after `ShowMarkers(true)` so that hiding this object has the last word.
    if (QuestObjects* markers = QuestObjects::Instance.get()) SetActive(markers->newQuest, false);
}

// --- shared helpers ---

void QuestsManager::SetObjective(int index, bool on) {
    // An index without a panel is ignored, so a scene may supply a shorter list.
    if (index >= 0 && index < static_cast<int>(objectivePanels.size()))
        SetActive(objectivePanels[static_cast<std::size_t>(index)], on);
}

void QuestsManager::HideAllObjectives() {
    for (const auto& panel : objectivePanels) SetActive(panel, false);
}

nlohmann::json QuestsManager::DumpState() const {
    // Reports what is really on: an unset object, or one under a hidden parent, reads false.
    auto active = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); };
    nlohmann::json shownCheckpoints = nlohmann::json::array();
    for (const auto& cp : checkpoints) shownCheckpoints.push_back(active(cp));
    nlohmann::json shownObjectives = nlohmann::json::array();
    for (const auto& panel : objectivePanels) shownObjectives.push_back(active(panel));
    // `startingCar` is a position of three numbers while the car is active and null otherwise.
    return {{"currentQuest", CurrentQuest},
            {"introCheckpoints", shownCheckpoints},
            {"objectives", shownObjectives},
            {"currentLog", CurrentLog},
            {"questActive", IsQuestActive},
            {"mostWantedOn", IsMostWantedQuestOn},
            {"introStep", introQuestCheckpointNumber},
            {"introAccepted", introAccepted_},
            {"rings", rings_},
            {"callShown", active(incomingCall)},
            {"completePanel", active(QuestCompletePanel)},
            {"failedPanel", active(QuestFailedPanel)},
            {"deathPanel", active(DeathPanel)},
            {"speedText", SpeedText ? SpeedText->text : std::string()},
            {"startingCar", active(startingCar) ? nlohmann::json::array({startingCar->transform().position().x,
                                                                         startingCar->transform().position().y,
                                                                         startingCar->transform().position().z})
                                                : nlohmann::json()}};
}
