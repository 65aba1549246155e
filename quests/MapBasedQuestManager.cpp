/*
 * Turns taps on the map's quest icons, detail buttons and side toggles into starting, aborting and
 * restarting quests of both the open-world and the career managers. The current choice lives in
 * `idAndModeInfo`, `spriteInfo` and `selectedQuestID`: an icon tap or a newly enabled quest fills
 * them, and the start paths read them. `UpdateUIOnQuestStart` and `EnableMapQuestUI` flip the
 * panel between its running and idle layouts, and `isQuestActive` then decides what a side toggle
 * does. The big map is closed by raising `showBigMapUIEvent`, not by a direct call.
 */
#include "quests/MapBasedQuestManager.h"

#include <string>

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/SingletonBase.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void ShowButton(engine::ui::Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}
engine::ui::Toggle* ToggleOf(MapMainCategoryToggle* toggle) {
    return toggle ? toggle->gameObject().GetComponent<engine::ui::Toggle>() : nullptr;
}

// Paints each object's image, or its text when it has no image.
void ChangeImagesColor(MapMainCategoryToggle& toggle, const engine::Color& color) {
    for (const auto& go : toggle.selectedImages) {
        if (!go) continue;
        if (auto* image = go->GetComponent<engine::ui::Image>()) image->color = color;
        else if (auto* text = go->GetComponent<engine::ui::Text>()) text->color = color;
    }
}

void SetQuestMode(SelectedQuestMode mode) {
    if (GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) global->currentQuestMode = mode;
}

// Both confirm paths call this before the abort, so the controls and transformation buttons are
// switched on whatever the quest had done to them.
void FreeRobot() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->EnableRobotControls(true);
        ui->EnableTransformationButtons(true);
    }
}

}  // namespace

void MapBasedQuestManager::Awake() {
    if (!instance) instance = this;
    // The listeners are not removed in `OnDestroy`, so each one holds this reference and tests it
    // before use.
    const engine::Ref<MapBasedQuestManager> self(this);
    for (const auto& entry : mapQuestUI.mainCategoryToggleList)
        if (engine::ui::Toggle* toggle = ToggleOf(entry.get()))
            toggle->onValueChanged.AddListener([self, entry](bool isOn) {
                if (self) self->MainToggleClicked(entry.get(), isOn);
            });
    // The listener takes `self` and `type` by value because it outlives `Awake`; only the helper
    // itself may capture by reference.
    const auto bind = [&](engine::ui::Button* button, QuestDetailsButtonType type) {
        if (button)
            button->onClick.AddListener([self, type] {
                if (self) self->DetailsButtonClicked(type);
            });
    };
    bind(mapQuestUI.btnStart.get(), QuestDetailsButtonType::START);
    bind(mapQuestUI.btnAbort.get(), QuestDetailsButtonType::ABORT);
    bind(mapQuestUI.btnRestart.get(), QuestDetailsButtonType::RESTART);
    bind(mapQuestUI.backToGP.get(), QuestDetailsButtonType::BACKTOGP);
    bind(mapQuestUI.confirmAbortQuestButton.get(), QuestDetailsButtonType::CONFIRMABORT);
    bind(mapQuestUI.confirmRestartQuestButton.get(), QuestDetailsButtonType::CONFIRMRESTART);
    if (engine::ui::Button* close = mapQuestUI.closeDialogueButton.get())
        close->onClick.AddListener([self] {
            if (self) self->HideDialogue();
        });
}

// Completion in either manager leads to the same handler, so the panel goes idle the same way in
// both modes. `questEnabledEvent` also covers quests that were not started from the map.
void MapBasedQuestManager::OnEnable() {
    subscriptions_.push_back(MapIcon_Quest::mapQuestIconClickedEvent.Subscribe(this, [this](MapIcon_Quest* icon) { ShowQuestDetails(icon); }));
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* quest) { UpdateUIAndDetails(quest); }));
    subscriptions_.push_back(QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript* quest) { UpdateUIOnQuestAbortOrComplete(quest); }));
    subscriptions_.push_back(QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(this, [this](QuestScript* quest) { UpdateUIOnQuestAbortOrComplete(quest); }));
}

void MapBasedQuestManager::OnDisable() { subscriptions_.clear(); }

void MapBasedQuestManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Any mode other than `OPENWORLD` looks in the career list. The id comes from `idAndModeInfo`,
// whereas the details lookup below goes by `selectedQuestID`.
QuestScript* MapBasedQuestManager::GetQuestBasedOnActiveInfo() const {
    const auto& list = idAndModeInfo.iconModeType == SelectedQuestMode::OPENWORLD ? mapQuestUI.openWorldQuests
                                                                                  : mapQuestUI.careerModeQuests;
    return MapQuestUI::GetQuestByID(list, idAndModeInfo.questID);
}

// The earlier icon is reset first, even when it is the one tapped again. A repeated tap or a null
// icon copies nothing and just redraws the choice already held.
void MapBasedQuestManager::ShowQuestDetails(MapIcon_Quest* icon) {
    if (MapIcon_Quest* previous = previousIcon.get()) previous->ResetIcon();
    if (icon && previousIcon.get() != icon) {
        previousIcon = icon;
        idAndModeInfo = icon->idAndModeInfo;
        spriteInfo = icon->spriteInfo;
    }
    // Must be set before the call, which finds the quest by `selectedQuestID` and not by the id
    // inside the info it is given.
    selectedQuestID = idAndModeInfo.questID;
    UpdateQuestAndShowDetailsBasedOnInfo(idAndModeInfo, spriteInfo);
}

void MapBasedQuestManager::UpdateQuestAndShowDetailsBasedOnInfo(const QuestIDAndModeInfo& info,
                                                                const QuestSpriteInfo& sprites) {
    const auto& list = info.iconModeType == SelectedQuestMode::OPENWORLD ? mapQuestUI.openWorldQuests
                                                                         : mapQuestUI.careerModeQuests;
    // If no quest has this id, the panel keeps its old text, but the mode below is still stored.
    if (QuestScript* quest = MapQuestUI::GetQuestByID(list, selectedQuestID)) {
        const QuestDetails details{quest->questName, sprites.defaultSprite, quest->questDescription,
                                   std::to_string(quest->questPoints)};
        if (QuestDetailsUI* panel = mapQuestUI.questDetailsUI.get()) panel->SetUI(details);
    }
    SetQuestMode(info.iconModeType);
}

// Open-world ids count from 1 while `StartQuest` gets one less, so id 3 starts index 2. The career
// id is passed on unchanged. Any other mode starts nothing.
void MapBasedQuestManager::StartByMode(SelectedQuestMode mode) {
    if (mode == SelectedQuestMode::OPENWORLD) {
        if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->StartQuest(selectedQuestID - 1);
    } else if (mode == SelectedQuestMode::CAREER) {
        if (CareerModeMissionManager* missions = CareerModeMissionManager::instance.get())
            missions->StartMissionByIndex(selectedQuestID);
    }
}

void MapBasedQuestManager::DetailsButtonClicked(QuestDetailsButtonType type) {
    switch (type) {
    case QuestDetailsButtonType::BACKTOGP:
        showBigMapUIEvent.Raise(false);
        break;
    case QuestDetailsButtonType::START:
        UpdateUIOnQuestStart();
        showBigMapUIEvent.Raise(false);
        // `StartByMode` reads `selectedQuestID`, so it is brought in line with the held choice
        // first.
        selectedQuestID = idAndModeInfo.questID;
        questStartedFromMapEvent.Raise(idAndModeInfo.iconModeType);
        if (idAndModeInfo.iconModeType == SelectedQuestMode::CAREER) {
            // The open-world manager's starting routines are stopped before the mission begins, so
            // they don't run on into it.
            if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->StopQuestStartingRoutines();
            if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
                career->ResetButtonListeners();
        }
        StartByMode(idAndModeInfo.iconModeType);
        break;
    // Abort and restart only ask here; the work is done by the matching confirm button.
    case QuestDetailsButtonType::ABORT:
        ShowDialogue(kAbortQuestion, true);
        break;
    case QuestDetailsButtonType::RESTART:
        ShowDialogue(kRestartQuestion, false);
        break;
    case QuestDetailsButtonType::CONFIRMABORT: {
        HideDialogue();
        FreeRobot();
        // The panel is set to idle directly, without relying on an event from the manager that
        // aborts.
        EnableMapQuestUI();
        showBigMapUIEvent.Raise(false);
        QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get();
        QuestManagerScript* manager = QuestManagerScript::instance.get();
        // The manager to abort is chosen by the mode selected globally, not by `idAndModeInfo`,
        // which may describe another icon tapped since.
        if (HelperFunctionsTQ::IsCareerModeQuestSelected()) {
            if (career) career->AbortCurrentQuest();
        } else if (manager) {
            manager->AbortCurrentQuest();
        }
        // Done in both modes, because starting a career mission stops the open-world manager's
        // starting routines.
        if (manager) manager->RestartCallRoutine();
        break;
    }
    // A restart is an abort followed by a normal start. The order matters, since the old run has
    // to end before `StartByMode` begins the quest that `selectedQuestID` names.
    case QuestDetailsButtonType::CONFIRMRESTART: {
        HideDialogue();
        FreeRobot();
        showBigMapUIEvent.Raise(false);
        if (HelperFunctionsTQ::IsCareerModeQuestSelected()) {
            if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
                career->AbortCurrentQuest();
            StartByMode(SelectedQuestMode::CAREER);
        } else {
            if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->AbortCurrentQuest();
            StartByMode(SelectedQuestMode::OPENWORLD);
        }
        break;
    }
    }
}

// Both questions share one box. Exactly one confirm button is left showing, which ties the answer
// to the question asked.
void MapBasedQuestManager::ShowDialogue(const char* question, bool abort) {
    if (engine::ui::Text* text = mapQuestUI.mapDialogueText.get()) text->text = question;
    ShowButton(mapQuestUI.confirmRestartQuestButton.get(), !abort);
    ShowButton(mapQuestUI.confirmAbortQuestButton.get(), abort);
    SetActive(mapQuestUI.mapDialogue.get(), true);
}

void MapBasedQuestManager::HideDialogue() { SetActive(mapQuestUI.mapDialogue.get(), false); }

// Starts the held choice without a tap on the panel. Unlike the start button it refreshes the
// details and the global mode first, and it raises no `questStartedFromMapEvent`.
void MapBasedQuestManager::StartQuestFromGameplay() {
    selectedQuestID = idAndModeInfo.questID;
    UpdateQuestAndShowDetailsBasedOnInfo(idAndModeInfo, spriteInfo);
    UpdateUIOnQuestStart();
    showBigMapUIEvent.Raise(false);
    if (idAndModeInfo.iconModeType == SelectedQuestMode::CAREER)
        if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->StopQuestStartingRoutines();
    StartByMode(idAndModeInfo.iconModeType);
}

// Other categories disappear completely during a quest. The quest toggle stays, because it folds
// the details panel in and out, but its item list is closed like the rest.
void MapBasedQuestManager::UpdateUIOnQuestStart() {
    ShowButton(mapQuestUI.btnStart.get(), false);
    ShowButton(mapQuestUI.btnAbort.get(), true);
    ShowButton(mapQuestUI.btnRestart.get(), true);
    for (const auto& entry : mapQuestUI.mainCategoryToggleList) {
        MapMainCategoryToggle* toggle = entry.get();
        if (!toggle) continue;
        if (toggle->toggleType != MapUISideToggleType::QUEST) toggle->gameObject().SetActive(false);
        SetActive(toggle->toggleItems.get(), false);
    }
    isQuestActive = true;
}

void MapBasedQuestManager::EnableMapQuestUI() {
    isQuestActive = false;
    // Undoes the permission that `MainToggleClicked` gives during a quest, so that a category
    // stays selected again. It goes through the first toggle's group and so reaches the others
    // only if they share that group.
    if (!mapQuestUI.mainCategoryToggleList.empty())
        if (engine::ui::Toggle* first = ToggleOf(mapQuestUI.mainCategoryToggleList.front().get()))
            if (engine::ui::ToggleGroup* group = first->group()) group->allowSwitchOff = false;
    ShowButton(mapQuestUI.btnStart.get(), true);
    ShowButton(mapQuestUI.btnAbort.get(), false);
    ShowButton(mapQuestUI.btnRestart.get(), false);
    for (const auto& entry : mapQuestUI.mainCategoryToggleList) {
        MapMainCategoryToggle* toggle = entry.get();
        if (!toggle) continue;
        toggle->gameObject().SetActive(true);
        // All toggles return, but only the quest category gets its items opened; the other lists
        // stay as they are.
        if (toggle->toggleType == MapUISideToggleType::QUEST) SetActive(toggle->toggleItems.get(), true);
    }
}

// Until the map tutorial is complete, an enabled quest changes nothing here. After that the layout
// switches to running even for a quest whose details can't be shown.
void MapBasedQuestManager::UpdateUIAndDetails(QuestScript* quest) {
    if (!HelperFunctionsTQ::IsQuestMapTutorialComplete()) return;
    UpdateUIOnQuestStart();
    // A quest without sprite information keeps the details as they are.
    if (!quest || (!quest->spriteInfo.defaultSprite && !quest->spriteInfo.selectedSprite)) return;
    // The running quest replaces whatever icon was selected, so a later restart starts this quest.
    idAndModeInfo = quest->questInfo;
    spriteInfo = quest->spriteInfo;
    selectedQuestID = quest->questInfo.questID;
    UpdateQuestAndShowDetailsBasedOnInfo(idAndModeInfo, spriteInfo);
}

// The quest isn't needed, since the idle layout is the same after an abort and a completion.
void MapBasedQuestManager::UpdateUIOnQuestAbortOrComplete(QuestScript*) { EnableMapQuestUI(); }

// During a quest the toggle only expands or folds the details panel; otherwise it opens its
// category's item list.
void MapBasedQuestManager::MainToggleClicked(MapMainCategoryToggle* toggle, bool isOn) {
    if (!toggle) return;
    engine::ui::Toggle* ui = ToggleOf(toggle);
    if (isQuestActive) {
        // Without this permission the group would not let the lit toggle be switched off, and the
        // panel could not be folded.
        if (ui && ui->group()) ui->group()->allowSwitchOff = true;
        if (QuestDetailsUI* panel = mapQuestUI.questDetailsUI.get()) panel->Expand(isOn);
    } else {
        // All lists are closed and painted white first, so that just the tapped category can end
        // up open and dark.
        for (const auto& entry : mapQuestUI.mainCategoryToggleList) {
            if (!entry) continue;
            SetActive(entry->toggleItems.get(), false);
            ChangeImagesColor(*entry, engine::Color::white);
        }
        SetActive(toggle->toggleItems.get(), isOn);
    }
    ChangeImagesColor(*toggle, isOn ? engine::Color(0, 0, 0, 1) : engine::Color::white);
    // Switching off leaves the value alone, so it holds the category last switched on.
    if (isOn) selectedMainCategory = toggle->toggleType;
}

// `detailsShown` reports the panel's own switch, even if a parent is hidden, while the dialogue
// and start button entries are true only when their parents are active too. Missing widgets give
// false or empty text.
nlohmann::json MapBasedQuestManager::DumpJson() const {
    const QuestDetailsUI* panel = mapQuestUI.questDetailsUI.get();
    return {{"isQuestActive", isQuestActive},
            {"selectedQuestID", selectedQuestID},
            {"mode", static_cast<int>(idAndModeInfo.iconModeType)},
            {"detailsShown", panel && panel->gameObject().activeSelf()},
            {"detailsState", panel ? panel->lastState : std::string()},
            {"detailsName", panel && panel->questNameText ? panel->questNameText->text : std::string()},
            {"dialogueShown", mapQuestUI.mapDialogue && mapQuestUI.mapDialogue->activeInHierarchy()},
            {"startShown", mapQuestUI.btnStart && mapQuestUI.btnStart->gameObject().activeInHierarchy()}};
}
