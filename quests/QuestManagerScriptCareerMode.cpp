/*
 * Drives a career mission from its phone call to its end: countdown, call screen, the giver's
 * lines, the running quest and the clean-up. Coroutines handle whatever has to wait, ButtonPressed
 * handles the answer and continue buttons, and OnMessage turns quest messages into dialogues,
 * headings, arrivals and completions. The shared flags questCompleted, enableSubQuestDialogue,
 * isEnemyDialogue and locationReached decide what the next continue press does; offering a call
 * clears the first three. OnEnable has to run before Start, because it sets the mode, the level
 * index and the narrator that the later steps read.
 */
#include "quests/QuestManagerScriptCareerMode.h"

#include <algorithm>

#include "city/DriveVehicleScript.h"
#include "city/FlyingController.h"
#include "city/QuestDriveableVehicle.h"
#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "core/QuestConstantsTQ.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "platform/quest/MessageBus.h"
#include "platform/quest/QuestDefinition.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestJournal.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/QuestContentPanel.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestNarrator.h"
#include "quests/mapPathCreator.h"
#include "sidegame/TimeManager.h"

namespace {

using platform::quest::QuestGiver;
using platform::quest::QuestSpawner;

// OnMessage hears only the pairs listed here and then branches on the first word alone. A new
// message therefore needs an entry in this table and a branch there.
constexpr std::pair<const char*, const char*> kListenedPairs[] = {
    {"Quest", "Completed"}, {"Enable", "EventIndex"},        {"Disable", "EventIndex"},       {"Dialogue", "Text"},
    {"EnemyDialogue", "Text"}, {"EnemyDialogueNoDelay", "Text"}, {"Location", "Reached"}, {"Heading", "Text"},
};

// Turns a bad index into null, so callers test the pointer and not the range. With four entries, 0
// to 3 resolve, while -1 and 4 give null.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole game object that carries the narrator, not just the component.
void SetNarratorActive(QuestNarrator* narrator, bool active) {
    if (narrator) narrator->gameObject().SetActive(active);
}

}  // namespace

// The first instance to wake keeps the slot; a later one does not replace it.
void QuestManagerScriptCareerMode::Awake() {
    if (!instance) instance = this;
}

// Only the registered instance empties the slot, so destroying a duplicate leaves the registered
// one reachable.
void QuestManagerScriptCareerMode::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Warns but does not clamp: the index comes back unchanged. With 12 givers, index 12 is logged and
// returned as 12, and At later yields null for it, so a bad level shows up as a missing giver and
// not as another level's quest.
int QuestManagerScriptCareerMode::CheckedIndex(int index, const char* what) const {
    if (index < 0 || index >= totalQuests)
        engine::Debug::LogWarning(std::string("[quest] career ") + what + " " + std::to_string(index) +
                                  " names none of the " + std::to_string(totalQuests) + " career givers");
    return index;
}

// Until the weapon-equip quest is done, the index is ignored and that quest's own giver is
// returned for every level.
QuestGiver* QuestManagerScriptCareerMode::GiverFor(int index) const {
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return weaponEquipQuestGiver.get();
    return At(questUI.questGiversList, index);
}

QuestNarrator* QuestManagerScriptCareerMode::NarratorAt(int index) const { return At(questNarratorsList, index); }

// Hands out a clone, so activeQuest is an object apart from the giver's own definition. A null
// giver or one without a definition gives null, which ResetQuestJournal and DumpJson treat as an
// empty id.
std::shared_ptr<platform::quest::QuestDefinition> QuestManagerScriptCareerMode::CloneFirstDefinition(
    QuestGiver* giver) const {
    if (!giver) return nullptr;
    auto definition = giver->Definition();
    return definition ? definition->Clone() : nullptr;
}

void QuestManagerScriptCareerMode::OnEnable() {
    // Must come before CheckedIndex, which compares the level against this count.
    totalQuests = static_cast<int>(questUI.questGiversList.size());
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    if (isCareerMode) {
        GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
        // Falls back to level 0 when there is no global manager.
        currentQuestGiverIndex = CheckedIndex(global ? global->selectedLevelIndex : 0, "level");
        if (HelperFunctionsTQ::IsWeaponEquipQuestComplete()) {
            currentQuestNarrator = NarratorAt(currentQuestGiverIndex);
        } else {
            // The weapon-equip narrator is shown at once, while a level's narrator is only
            // remembered here and is switched on when the call is answered.
            currentQuestNarrator = weaponEquipQuestNarrator;
            SetNarratorActive(currentQuestNarrator.get(), true);
        }
        if (global) global->currentQuestMode = SelectedQuestMode::CAREER;
    }

    // Emptying the list before filling it keeps a repeated enable from registering the same
    // handlers twice.
    subscriptions_.clear();
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { CacheQuest(q); }));
    subscriptions_.push_back(QuestScript::canSkipCutsceneEvent.Subscribe(this, [this] { EnableSkipCutsceneButton(); }));
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdateControlValues(inVehicle, vehicle); }));
    subscriptions_.push_back(OnDialogueEnabledEvent.Subscribe(
        this, [this](QuestDialogueType type, bool enabled, bool) { EnableDisableContentPanel(type, enabled); }));
    // Outside career mode the panel found in Start is the only source of the reference, as this
    // event is not listened to.
    if (isCareerMode)
        subscriptions_.push_back(QuestContentPanel::questContentEnabledEvent.Subscribe(
            this, [this](engine::GameObject* panel, const std::string& details) {
                UpdateQuestContentPanelReference(panel, details);
            }));
    // The message handlers hold a reference they can test, so a message that arrives after this
    // object is gone is dropped instead of reaching a dead pointer.
    engine::Ref<QuestManagerScriptCareerMode> self(this);
    for (const auto& pair : kListenedPairs)
        subscriptions_.push_back(
            platform::quest::MessageBus::Listen(pair.first, pair.second, [self](const auto& message) {
                if (self) self->OnMessage(message);
            }));
}

// The continue button's handler captures this object, so it goes together with the subscriptions.
void QuestManagerScriptCareerMode::OnDisable() {
    subscriptions_.clear();
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) button->onClick.RemoveAllListeners();
}

// Hides the content panel, then picks the level's opening: the agent line once the weapon-equip
// quest is done, otherwise the route to that quest's call with the transformation buttons off.
void QuestManagerScriptCareerMode::Start() {
    if (auto* panel = engine::FindObjectOfType<QuestContentPanel>(true)) {
        questUI.questContentPanel = &panel->gameObject();
        panel->gameObject().SetActive(false);
        SetActive(panel->details.get(), false);
    }
    // Outside career mode nothing is scheduled here; a quest then begins through StartQuest.
    if (!isCareerMode) return;
    if (HelperFunctionsTQ::IsWeaponEquipQuestComplete()) {
        if (const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) {
            // The loaded record overrides both waits. Without a global manager the values already
            // in questSettings stay in force.
            questSettings.waitBeforeFirstCall = global->m_JsonData.waitBeforeFirstQuestCall;
            questSettings.waitBeforeNextQuest = global->m_JsonData.waitBeforeNextQuest;
        }
        // This opening shows a line without a call, so only the continue button needs a handler.
        // The pick button is bound when a call is offered.
        BindContinue();
        // The name is the key by which StopSequences cancels the pending call, so the two strings
        // must stay identical.
        Invoke("EnableMeetWithAgentDialogue", kFirstCallDelay, [this] { EnableMeetWithAgentDialogue(); });
    } else {
        // The tuning record is not copied here: the first call counts down the scene's own wait.
        if (UIManager* ui = UIManager::instance.get()) ui->EnableAllTransformationButtons(false);
        Invoke("StartQuestRt", kFirstCallDelay, [this] { StartQuestRt(); });
    }
}

// --- listeners ---

void QuestManagerScriptCareerMode::BindContinue() {
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) {
        // Binding happens from several paths. Without clearing first, a second binding would make
        // one press count twice and skip a line.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ButtonPressed("DialogueContinue"); });
    }
}

// Prepares both buttons for a call. Each is emptied before it is filled, so calling this again, as
// after a skipped countdown, still leaves one handler per button.
void QuestManagerScriptCareerMode::BindPickAndContinue() {
    if (engine::ui::Button* pick = questUI.pickCallButton.get()) {
        pick->onClick.RemoveAllListeners();
        pick->onClick.AddListener([this] { ButtonPressed("StartCurrentQuest"); });
    }
    BindContinue();
}

void QuestManagerScriptCareerMode::ResetButtonListeners() { BindPickAndContinue(); }

// --- calls ---

void QuestManagerScriptCareerMode::StartQuestTimer() { timerRoutine_ = StartCoroutine(QuestTimerRoutine()); }

// Expects m_CurrentQuestGiver to be chosen already, since its display name appears as the caller.
// With no giver the name is empty.
void QuestManagerScriptCareerMode::OfferCall() {
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
    questUI.EnableCall(m_CurrentQuestGiver ? m_CurrentQuestGiver->displayName : std::string(), true);
}

// Makes the first call of a level: clears the flags, picks giver and definition, counts down, then
// shows the call. The choice is made before the countdown, but ButtonPressed looks the giver up
// again when the call is answered.
engine::Coroutine QuestManagerScriptCareerMode::QuestTimerRoutine() {
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    m_CurrentQuestGiver = GiverFor(currentQuestGiverIndex);
    activeQuest = CloneFirstDefinition(m_CurrentQuestGiver.get());
    co_await ShowNextQuestTimerRoutine(questSettings.waitBeforeFirstCall);
    // Without a giver there is nobody to call, so the routine stops after the countdown and shows
    // no call screen.
    if (!m_CurrentQuestGiver) {
        engine::Debug::LogWarning("[quest] no career giver for level " + std::to_string(currentQuestGiverIndex));
        co_return;
    }
    OfferCall();
    BindPickAndContinue();
}

// Shows one text per second: a waitTime of 3 gives 3s, 2s, 1s and takes three seconds. Zero or a
// negative value skips the loop, so the text is hidden straight away, though the clip has already
// been started.
engine::Coroutine QuestManagerScriptCareerMode::ShowNextQuestTimerRoutine(int waitTime) {
    questUI.ShowNextQuestUI(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(questStartAudioClip);
    for (int i = waitTime; i >= 1; --i) {
        questUI.SetNextQuestText("Next Quest In: " + std::to_string(i) + "s");
        co_await engine::WaitForSeconds(1.0f);
    }
    questUI.ShowNextQuestUI(false);
}

void QuestManagerScriptCareerMode::StartNextQuestRoutine() { nextRoutine_ = StartCoroutine(NextQuestRoutine()); }

engine::Coroutine QuestManagerScriptCareerMode::NextQuestRoutine() {
    // Every fourth level opens a new stretch of the career and waits like a first call.
    const bool opensStretch = currentQuestGiverIndex % 4 == 0;
    // Index 4 or 8 skips this pause and counts down waitBeforeFirstCall; index 5 pauses for
    // kNextCallDelay and then counts down waitBeforeNextQuest. Index 0 also counts as the start of
    // a stretch.
    if (!opensStretch) co_await engine::WaitForSeconds(kNextCallDelay);
    co_await ShowNextQuestTimerRoutine(opensStretch ? questSettings.waitBeforeFirstCall
                                                    : questSettings.waitBeforeNextQuest);
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    // The previous giver is switched off before the pointer moves on. The new one stays as it is
    // until the call is answered.
    if (m_CurrentQuestGiver) m_CurrentQuestGiver->gameObject().SetActive(false);
    // The index is read again after the waits, so the giver follows its value at this moment,
    // while the length of the wait was settled at the start.
    m_CurrentQuestGiver = At(questUI.questGiversList, currentQuestGiverIndex);
    activeQuest = CloneFirstDefinition(m_CurrentQuestGiver.get());
    OfferCall();
}

// Cancels everything that could still bring up a call or a dialogue by itself: the two delayed
// starts by name, then the coroutines whose handles are set.
void QuestManagerScriptCareerMode::StopSequences() {
    CancelInvoke("StartQuestRt");
    CancelInvoke("EnableMeetWithAgentDialogue");
    for (engine::CoroutineHandle* handle : {&timerRoutine_, &countdownRoutine_, &nextRoutine_, &dialogueRoutine_})
        if (*handle) StopCoroutine(*handle);
}

// Reaches the call screen without waiting. The running sequences must be stopped first, or a
// countdown still in progress would later offer a second call.
void QuestManagerScriptCareerMode::SkipToCallUI() {
    StopSequences();
    // A countdown that was stopped midway never reaches its own line that hides the text, so it is
    // hidden here.
    questUI.ShowNextQuestUI(false);
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    if (m_CurrentQuestGiver) m_CurrentQuestGiver->gameObject().SetActive(false);
    m_CurrentQuestGiver = At(questUI.questGiversList, currentQuestGiverIndex);
    activeQuest = CloneFirstDefinition(m_CurrentQuestGiver.get());
    OfferCall();
    BindPickAndContinue();
}

// --- "MEET THE AGENT" ---

void QuestManagerScriptCareerMode::EnableMeetWithAgentDialogue() {
    // When Start leads here no giver has been picked yet, and ButtonPressed depends on that: the
    // next continue press closes this line and shows the heading instead of stepping through a
    // giver's lines.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(meetAgentAudioClip);
    StartQuestDialogue("..", kMeetAgentLine, false, false);
    // The route leads to the level's mission.
    CareerModeMissionManager* missions = CareerModeMissionManager::instance.get();
    CareerModeMission* mission = missions ? missions->currentMission.get() : nullptr;
    // The route changes only when the path object, the mission and its target all exist; otherwise
    // it stays as it was.
    if (mapPathCreator* path = mapPathCreator::instance.get(); path && mission && mission->targetLocationTransform)
        path->SetTarget(mission->targetLocationTransform.get());
}

// --- answering and the lines ---

bool QuestManagerScriptCareerMode::NotCareerModeNorCareerModeQuestSelected() {
    // Asks the helper about the mode on each call, unlike the isCareerMode field, which keeps the
    // answer read in OnEnable.
    return !HelperFunctionsTQ::isCareerMode() && !HelperFunctionsTQ::IsCareerModeQuestSelected();
}

// Accepts two names: StartCurrentQuest answers the call and DialogueContinue closes or advances
// the shown line. Any other name is ignored.
void QuestManagerScriptCareerMode::ButtonPressed(const std::string& buttonName) {
    if (!isCareerMode && !HelperFunctionsTQ::IsCareerModeQuestSelected()) return;
    if (buttonName == "StartCurrentQuest") {
        SetActive(questUI.callUIParent.get(), false);
        // Looked up afresh, so the answer follows the current index even if it changed after the
        // call was offered.
        m_CurrentQuestGiver = GiverFor(currentQuestGiverIndex);
        QuestGiver* giver = m_CurrentQuestGiver.get();
        if (!giver) return;
        giver->gameObject().SetActive(true);
        // Has to be set before GiverDialogueRoutine starts, because the routine takes the lines
        // from this field.
        m_CurrentQuestDialogues = giver->GetComponent<QuestDialogueStrings>();
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
        dialogueRoutine_ = StartCoroutine(GiverDialogueRoutine());
        activeQuest = CloneFirstDefinition(giver);
        SetNarratorActive(currentQuestNarrator.get(), true);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayPhoneRinging(false);
        return;
    }
    if (buttonName != "DialogueContinue") return;
    // Raised before any branch is taken, so listeners still see the flags that belong to the line
    // being closed.
    onDialogueContinueEvent.Invoke();
    // Three cases: no sub-quest line and no arrival means the agent line or the giver's lines; an
    // arrival by car asks the player to get out; the rest closes a sub-quest line. An arrival by
    // bike sets only locationReached, so it takes the last case.
    if (!enableSubQuestDialogue && !locationReached) {
        if (!m_CurrentQuestGiver || questCompleted) {
            // The "MEET THE AGENT" line (no giver is talking): closing it leaves the heading.
            questUI.CloseDialogue();
            RaiseDialogue(false, false);
            questUI.ShowHeading(kMeetAgentHeading);
        } else {
            UpdateDialogues();
        }
    } else if (locationReached && locationReachedInCarMode) {
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
        questUI.CloseDialogue();
        RaiseDialogue(false, true);
        PlayerManager* players = PlayerManager::instance.get();
        if (players && players->activePlayerVehicle) {
            questUI.ShowHeading("GET OFF THE CAR");
            // GOVeh removes this listener once it has acted, and the flag lets the next arrival
            // bind it again without ever holding two.
            if (!getOffListenerBound_) {
                getOffListener_ = getOffBtnClicked.AddListener([this] { GetOutVehClicked(); });
                getOffListenerBound_ = true;
            }
            // The forwarding handler is added to the button once and kept. Between arrivals a
            // press still raises the event, but the listener that leads to GOVeh is no longer
            // attached.
            if (engine::ui::Button* button = questUI.inOutVehicleBtn.get(); button && !buttonCarriesGetOff_) {
                button->onClick.AddListener([this] { getOffBtnClicked.Invoke(); });
                buttonCarriesGetOff_ = true;
            }
        } else if (players && players->playerState == PlayerKind::bike) {
            questUI.ShowHeading("GET OFF THE BIKE");
        }
    } else {
        UpdateSubQuestDialogue();
    }
    // An arrival counts for one continue press only; the next press is judged by the sub-quest
    // flag again.
    locationReached = false;
}

// This object listens to the same event, so raising it also moves the content panel: enabled hides
// it, disabled shows it unless the quest is completed.
void QuestManagerScriptCareerMode::RaiseDialogue(bool enabled, bool playNarration) {
    if (OnDialogueEnabledEvent.HasSubscribers())
        OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, enabled, playNarration);
}

// Shows the giver's first line after the call is answered; later lines come from UpdateDialogues,
// one per continue press.
engine::Coroutine QuestManagerScriptCareerMode::GiverDialogueRoutine() {
    ContentPanelActive(false);
    if (!questUI.questContentPanel) co_return;
    QuestDialogueStrings* dialogues = m_CurrentQuestDialogues.get();
    if (!dialogues || !questUI.EnableDialogue(*dialogues, true)) {
        // No line to show: the lines count as finished and the quest goes on.
        if (dialogues) dialogues->currentStartingDialogueIndex = std::max(0, dialogues->GetTotalStartingDialogues());
        // Listeners get the opening first, then the closing that UpdateDialogues raises once it
        // finds no lines left, so the two events still arrive as a pair.
        RaiseDialogue(true, true);
        UpdateDialogues();
        co_return;
    }
    RaiseDialogue(true, true);
}

// Each press moves the giver's index up by one and shows the dialogue again; once the index
// reaches the total, the dialogue closes and the quest starts. With a total of 2 and an index of
// 0, two presses bring it to 1 and 2, and the third closes.
void QuestManagerScriptCareerMode::UpdateDialogues() {
    QuestGiver* giver = m_CurrentQuestGiver.get();
    if (!giver || questCompleted) return;
    QuestDialogueStrings* dialogues = m_CurrentQuestDialogues.get();
    if (dialogues && dialogues->currentStartingDialogueIndex < dialogues->GetTotalStartingDialogues()) {
        ++dialogues->currentStartingDialogueIndex;
        questUI.EnableDialogue(*dialogues, true);
        return;
    }
    questUI.CloseDialogue();
    // EnableQuestDialogueDontStartQuest clears this flag, in which case the lines close without
    // starting anything.
    if (startQuestOnDialogueClosed) {
        giver->StartQuest();
        // The spawner is kept so that an open-world completion or an abort can remove what it
        // spawned.
        if (auto definition = giver->Definition()) runningQuestSpawner = QuestSpawner::Find(definition->spawner);
    }
    RaiseDialogue(false, true);
}

// Closes a line that arrived during the quest. After an enemy's line, the objects of the current
// sub-quest appear only now, once the player has dismissed the text, and the transformation
// buttons are turned off.
void QuestManagerScriptCareerMode::UpdateSubQuestDialogue() {
    questUI.CloseDialogue();
    questUI.eventOnPlayerDialogueClosed.Invoke();
    RaiseDialogue(false, true);
    if (isEnemyDialogue) {
        if (QuestScript* quest = activeCustomQuest.get()) quest->EnableCurrentSubQuetsObjects();
        if (UIManager* ui = UIManager::instance.get()) ui->EnableTransformationButtons(false);
    }
    enableSubQuestDialogue = false;
}

// The event goes out after a short delay, and GOVeh checks the state again at that point.
void QuestManagerScriptCareerMode::GetOutVehClicked() { Invoke("GOVeh", kGetOffDelay, [this] { GOVeh(); }); }

// Acts once per arrival by car. Clearing locationReachedInCarMode makes a second press that is
// still waiting out its delay do nothing. With no subscriber it returns early and leaves the
// listener bound, so a later press can try again.
void QuestManagerScriptCareerMode::GOVeh() {
    if (!getOffCarClickedOnLocationReachedEvent.HasSubscribers() || !locationReachedInCarMode) return;
    getOffCarClickedOnLocationReachedEvent.Raise();
    locationReachedInCarMode = false;
    if (getOffListenerBound_) getOffBtnClicked.RemoveListener(getOffListener_);
    getOffListenerBound_ = false;
}

// --- quest dialogues ---

void QuestManagerScriptCareerMode::StartQuestDialogue(std::string heading, std::string body, bool waitBeforeDialogue,
                                                      bool playNarration) {
    dialogueRoutine_ = StartCoroutine(
        QuestDialogueRoutine(std::move(heading), std::move(body), waitBeforeDialogue, playNarration));
}

// The texts are taken by value because the routine outlives the call that started it; references
// to the caller's strings could dangle after the first wait.
engine::Coroutine QuestManagerScriptCareerMode::QuestDialogueRoutine(std::string heading, std::string body,
                                                                     bool waitBeforeDialogue, bool playNarration) {
    // Hidden before the waits, so the panel is already gone while the line is still pending.
    ContentPanelActive(false);
    if (waitBeforeDialogue) co_await engine::WaitForSeconds(questSettings.waitBeforeShowingNextDialogue);
    // Holds the line back while a cutscene plays. The quest is looked up on every check, so the
    // wait also ends if the quest goes away, and with no quest there is no wait.
    co_await engine::WaitWhile([this] { return activeCustomQuest && activeCustomQuest->isCutsceneActive(); });
    questUI.EnableDialogue(heading, body);
    RaiseDialogue(true, playNarration);
}

void QuestManagerScriptCareerMode::EnableQuestDialogue(const std::string& bodyText) {
    StartQuestDialogue("", bodyText, false, true);
}

// Passing false does not clear enableSubQuestDialogue; it just leaves the flag as it is.
void QuestManagerScriptCareerMode::EnableQuestDialogue(const std::string& bodyText, bool enableSQDialogue) {
    StartQuestDialogue("", bodyText, false, true);
    if (enableSQDialogue) enableSubQuestDialogue = true;
}

// The flag outlasts this one line: it stays off until StartQuest sets it again.
void QuestManagerScriptCareerMode::EnableQuestDialogueDontStartQuest(const std::string& bodyText) {
    startQuestOnDialogueClosed = false;
    EnableQuestDialogue(bodyText);
}

void QuestManagerScriptCareerMode::EnableDialogue(const std::string& dialogueText) {
    StartQuestDialogue("..", dialogueText, false, true);
}

// Shows the line immediately, without the coroutine, so it does not wait for a cutscene to end.
// Setting the flag sends the next continue press to UpdateSubQuestDialogue.
void QuestManagerScriptCareerMode::EnablePlayerDialogue(const std::string& dialogueText) {
    questUI.EnablePlayerDialogue(dialogueText);
    RaiseDialogue(true, true);
    enableSubQuestDialogue = true;
}

void QuestManagerScriptCareerMode::EnableDialogueContinueButton(bool enable) {
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) button->gameObject().SetActive(enable);
}

void QuestManagerScriptCareerMode::InvokeHeadingEnabledEvent(const std::string& heading) {
    if (OnHeadingEnabledEvent.HasSubscribers()) OnHeadingEnabledEvent.Raise(heading);
}

// --- messages of the quest package ---

void QuestManagerScriptCareerMode::SendMessageToQuestMachine(const std::string& message) {
    // Prefers the running quest's own sender and falls back to the bus when there is no manager or
    // no quest, so callers need not check for either.
    QuestManagerScriptCareerMode* manager = instance.get();
    if (QuestScript* quest = manager ? manager->activeCustomQuest.get() : nullptr) {
        quest->SendMessageToQuestMachine(message);
        return;
    }
    QuestMessageBus::Send(message);
}

// Branches on the message name. A value of the wrong type is tolerated: a missing text becomes an
// empty string and a missing index means the message is ignored.
void QuestManagerScriptCareerMode::OnMessage(const platform::quest::Message& message) {
    const std::string& name = message.name;
    const std::string* text = platform::quest::AsText(message.value);
    if (name == "Enable" || name == "Disable") {
        const int* index = platform::quest::AsInt(message.value);
        if (index && activeCustomQuest) activeCustomQuest->InvokeStateEvent(*index, name == "Enable");
    } else if (name == "Dialogue" || name == "EnemyDialogue" || name == "EnemyDialogueNoDelay") {
        // EnemyDialogueNoDelay appears without the configured pause, the other two after it. All
        // three count as sub-quest lines, and the two enemy variants also set isEnemyDialogue.
        StartQuestDialogue("", text ? *text : std::string(), name != "EnemyDialogueNoDelay", true);
        enableSubQuestDialogue = true;
        if (name != "Dialogue") isEnemyDialogue = true;
    } else if (name == "Heading") {
        questUI.ShowHeading(text ? *text : std::string());
        InvokeHeadingEnabledEvent(text ? *text : std::string());
    } else if (name == "Location") {
        if (mapPathCreator* path = mapPathCreator::instance.get()) path->EnablePathLine(false);
        PlayerManager* players = PlayerManager::instance.get();
        if (players) players->DisableRobotMovement();
        // With no player manager the player counts as a robot on foot, which leaves both arrival
        // flags false.
        const PlayerKind state = players ? players->playerState : PlayerKind::robot;
        // Results for locationReached and locationReachedInCarMode: car true and true, bike true
        // and false, flying robot true and false, walking robot false and false. They are set
        // before the event below, so subscribers can already rely on them.
        locationReached = state == PlayerKind::bike || state == PlayerKind::car ||
                          (players && players->isRobotFlying());
        locationReachedInCarMode = state == PlayerKind::car;
        if (OnLocationReachedEvent.HasSubscribers()) OnLocationReachedEvent.Raise();
    } else if (name == "Quest") {
        // Completions take several seconds, and a repeated message in that time must not start a
        // second one.
        if (completionRunning_) return;
        if (!isCareerMode && HelperFunctionsTQ::IsCareerModeQuestSelected()) StartCoroutine(QuestCompleteOWMode());
        else StartCoroutine(QuestCompleteRoutine());
    }
}

void QuestManagerScriptCareerMode::TestQuestComplete() { QuestMessageBus::Send("Quest:Completed", this); }

// --- completions ---

engine::Coroutine QuestManagerScriptCareerMode::QuestCompleteRoutine() {
    // Keeps hold of the quest that is ending, so a quest cached during the wait below is not
    // marked complete in its place.
    engine::Ref<QuestScript> quest = activeCustomQuest;
    if ((quest && quest->isComplete) || questCompleted) co_return;
    completionRunning_ = true;
    questCompleted = true;
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) {
        // The weapon-equip quest does not advance the career.
        if (LocalGameManager* local = LocalGameManager::instance.get()) local->canCompleteLevel = false;
        HelperFunctionsTQ::SetWeaponEquipQuestComplete();
    }
    if (UIManager* ui = UIManager::instance.get()) {
        ui->RenderAllGameplayCanvases(false);
        SetActive(ui->fadeImage.get(), true);
        ui->EnableTransformationButtons(true);
    }
    co_await engine::WaitForSeconds(kFadeWait);
    ContentPanelActive(false);
    // Both are switched off because they can differ: during the weapon-equip quest the current
    // narrator is not the one listed for the level.
    SetNarratorActive(NarratorAt(currentQuestGiverIndex), false);
    SetNarratorActive(currentQuestNarrator.get(), false);
    // Subscribers are told before isComplete is set, so at this point the quest still reads as
    // unfinished.
    if (QuestCompleteEvent.HasSubscribers()) QuestCompleteEvent.Raise(quest.get());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayQuestCompleteMusic();
    ResetQuestJournal();
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    locationReached = false;
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->ResetPath();
    if (quest) quest->isComplete = true;
    // The UI manager is fetched again because the earlier pointer was taken before the wait.
    if (UIManager* ui = UIManager::instance.get()) SetActive(ui->levelComplete.get(), true);
    completionRunning_ = false;
}

// Ends a career quest played in the open world. Instead of the level-complete screen, the player
// is put back as the robot, the quest's objects are removed, and the open-world manager may offer
// the next quest.
engine::Coroutine QuestManagerScriptCareerMode::QuestCompleteOWMode() {
    engine::Ref<QuestScript> quest = activeCustomQuest;
    if ((quest && quest->isComplete) || questCompleted) co_return;
    completionRunning_ = true;
    if (LocalGameManager* local = LocalGameManager::instance.get()) local->canCompleteLevel = false;
    questCompleted = true;
    UIManager* ui = UIManager::instance.get();
    if (ui) {
        SetActive(ui->fadeImage.get(), true);
        ui->EnableTransformationButtons(true);
    }
    // Planes and cars are left before the wait, so the player is out of them by the time the robot
    // is placed.
    if (FlyingController* flying = FlyingController::instance.get()) flying->DisableCurrentPlane();
    PlayerManager* players = PlayerManager::instance.get();
    if (players && players->playerState == PlayerKind::car && players->robot) {
        if (auto* drive = players->robot->GetComponent<DriveVehicleScript>()) drive->GetOutOfCarAutomatically();
        if (ui && ui->getInOutCarBtn)
            if (auto* button = ui->getInOutCarBtn->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
    }
    co_await engine::WaitForSeconds(kFadeWait);
    if (quest && quest->questEndingCutscene) quest->questEndingCutscene->SetActive(false);
    ContentPanelActive(false);
    // Read again after the wait, since the manager may have changed or gone in the meantime.
    players = PlayerManager::instance.get();
    // The robot moves only if the quest names an end position; otherwise it stays where it is.
    if (players && players->robot && quest && quest->playerLocationAfterCMQuestComplete)
        HelperFunctionsTQ::SetPositionRotation(players->robot->transform(), *quest->playerLocationAfterCMQuestComplete,
                                               false);
    if (players) {
        players->EnableRobot(true);
        players->SetRobotAsActivePlayer();
    }
    if (QuestNarrator* narrator = currentQuestNarrator.get()) {
        narrator->ResetIndex();
        narrator->gameObject().SetActive(false);
    }
    if (QuestSpawner* spawner = runningQuestSpawner.get()) spawner->DespawnAll();
    // Cleared so that a later abort does not despawn through the same spawner again.
    runningQuestSpawner = nullptr;
    ResetQuestJournal();
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    locationReached = false;
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->ResetPath();
    if (quest) quest->isComplete = true;
    co_await engine::WaitForSeconds(kPlacedWait);
    // Here isComplete is already true when subscribers are told, unlike in QuestCompleteRoutine.
    if (QuestCompleteEvent.HasSubscribers()) QuestCompleteEvent.Raise(quest.get());
    co_await engine::WaitForSeconds(questSettings.waitbeforeCompletingQuest);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(questCompleteAudioClip);
    if (UIManager* laterUi = UIManager::instance.get()) laterUi->EnableRobotControls(true);
    co_await engine::WaitForSeconds(questSettings.waitBeforeDespawningCurrentQuest);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayQuestCompleteMusic();
    // Destroyed last, because the steps above and the event's subscribers still use the quest. The
    // vehicle goes first, as it is reached through the quest.
    if (quest) {
        if (quest->questVehicle) engine::Destroy(&quest->questVehicle->gameObject());
        engine::Destroy(&quest->gameObject());
    }
    // The next open-world quest is allowed only after the old one has been torn down, and not at
    // all once every quest is complete.
    if (!isCareerMode)
        if (QuestManagerScript* openWorld = QuestManagerScript::instance.get())
            if (!openWorld->AreAllQuestsComplete()) openWorld->canStartNextQuest = true;
    completionRunning_ = false;
}

// Deletes the entry by the id of activeQuest, so it has to run while activeQuest still describes
// the quest being ended. An assigned journal takes precedence over the player's default one.
void QuestManagerScriptCareerMode::ResetQuestJournal() {
    platform::quest::QuestJournal* journal = playerQuestJournal ? playerQuestJournal.get()
                                                                : platform::quest::QuestJournal::Player();
    if (journal) journal->DeleteQuest(activeQuest ? activeQuest->id : std::string());
}

// --- starting and aborting ---

void QuestManagerScriptCareerMode::PlayerBackToRobot() {
    // Gets the player out of a plane, bike or car first, then places the robot at the quest giver,
    // and only then makes it the active player.
    if (FlyingController* flying = FlyingController::instance.get()) flying->DisableCurrentPlane();
    PlayerManager* players = PlayerManager::instance.get();
    if (!players) return;
    if (players->playerState == PlayerKind::bike) {
        players->EnablePlayer(PlayerKind::robot);
    } else if (players->playerState == PlayerKind::car && players->robot) {
        if (auto* drive = players->robot->GetComponent<DriveVehicleScript>()) drive->GetOutOfCarAutomatically();
    }
    if (CareerModeMissionManager* missions = CareerModeMissionManager::instance.get())
        missions->ChangeRobotPosToQuestGiverLocation();
    players->EnableRobot(true);
    players->SetRobotAsActivePlayer();
}

// Starts a quest directly, without a call or the giver's lines. Any vehicle is left first, so the
// quest begins with the robot.
void QuestManagerScriptCareerMode::StartQuest(int newQuestIndex) {
    PlayerBackToRobot();
    questCompleted = isEnemyDialogue = false;
    startQuestOnDialogueClosed = true;
    questStartedEvent.Invoke();
    currentQuestGiverIndex = CheckedIndex(newQuestIndex, "quest");
    currentQuestNarrator = NarratorAt(currentQuestGiverIndex);
    // The giver has not started its quest yet, so subscribers receive the quest object cached up
    // to now, which may be null.
    if (QuestStartEventDelegate.HasSubscribers()) QuestStartEventDelegate.Raise(activeCustomQuest.get());
    m_CurrentQuestGiver = At(questUI.questGiversList, currentQuestGiverIndex);
    QuestGiver* giver = m_CurrentQuestGiver.get();
    // With a bad index the start events have already gone out, but no quest begins.
    if (!giver) return;
    giver->gameObject().SetActive(true);
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
    activeQuest = CloneFirstDefinition(giver);
    questUI.CloseDialogue();
    giver->StartQuest();
    if (auto definition = giver->Definition()) runningQuestSpawner = QuestSpawner::Find(definition->spawner);
}

// Tells only the time manager; questStartedEvent is raised by StartQuest and not here.
void QuestManagerScriptCareerMode::InvokeQuestStartedEvent() {
    if (TimeManager* timer = TimeManager::instance.get()) timer->QuestStarted();
}

void QuestManagerScriptCareerMode::EnableSubQuestDialogues() {
    if (QuestScript* quest = activeCustomQuest.get()) quest->EnableSubQuestDialogues();
}

void QuestManagerScriptCareerMode::DisableCurrentCutscene() {
    if (QuestScript* quest = activeCustomQuest.get(); quest && quest->HasCutscenes()) quest->DisableCurrentCutscene();
    if (engine::ui::Button* skip = questUI.skipCutsceneButton.get()) skip->gameObject().SetActive(false);
    // A key that was never stored reads as 0, so the timer is also enabled on a fresh profile.
    if (engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) == 0)
        if (UIManager* ui = UIManager::instance.get()) ui->EnableOpenWorldTimer();
    if (isCareerMode)
        if (QuestNarrator* narrator = currentQuestNarrator.get(); narrator && !narrator->gameObject().activeSelf())
            narrator->gameObject().SetActive(true);
}

void QuestManagerScriptCareerMode::EnableNarrator() { SetNarratorActive(currentQuestNarrator.get(), true); }

// Tears the quest down at once, without the waits of a completion, and returns an empty string in
// every case.
std::string QuestManagerScriptCareerMode::AbortCurrentQuest() {
    engine::Ref<QuestScript> quest = activeCustomQuest;
    // Raised first, while the quest object and its vehicle still exist for the subscribers.
    if (OnQuestAbortedEvent.HasSubscribers()) OnQuestAbortedEvent.Raise(quest.get());
    ContentPanelActive(false);
    if (QuestNarrator* narrator = currentQuestNarrator.get()) {
        narrator->ResetIndex();
        narrator->gameObject().SetActive(false);
    }
    PlayerBackToRobot();
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    locationReached = false;
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->ResetPath();
    ResetQuestJournal();
    if (QuestSpawner* spawner = runningQuestSpawner.get()) spawner->DespawnAll();
    runningQuestSpawner = nullptr;
    // Read again instead of using the reference above, since a subscriber may have changed the
    // cached quest.
    if (QuestScript* running = activeCustomQuest.get()) {
        if (running->questVehicle) engine::Destroy(&running->questVehicle->gameObject());
        engine::Destroy(&running->gameObject());
    }
    activeCustomQuest = nullptr;
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    return {};
}

// --- quest object, content panel and small hooks ---

void QuestManagerScriptCareerMode::CacheQuest(QuestScript* quest) {
    // A null quest clears the cache. Otherwise each cutscene gets a name made of the object's name
    // and its position: a quest called Rescue with two cutscenes yields Rescue0 and Rescue1.
    activeCustomQuest = quest;
    if (!quest) return;
    for (std::size_t i = 0; i < quest->questCutscenesList.size(); ++i)
        quest->questCutscenesList[i].Init(quest->gameObject().name() + std::to_string(i));
}

void QuestManagerScriptCareerMode::EnableSkipCutsceneButton() {
    if (!isCareerMode && !HelperFunctionsTQ::IsCareerModeQuestSelected()) return;
    if (engine::ui::Button* skip = questUI.skipCutsceneButton.get()) skip->gameObject().SetActive(true);
}

void QuestManagerScriptCareerMode::UpdateQuestContentPanelReference(engine::GameObject* panel,
                                                                    const std::string& details) {
    // Fills in only what is missing, so the first panel found stays and later ones do not replace
    // it.
    if (!questUI.questContentPanel) questUI.questContentPanel = panel;
    if (questUI.questDetailsUI.empty()) questUI.questDetailsUI = details;
}

void QuestManagerScriptCareerMode::ContentPanelActive(bool active) {
    SetActive(questUI.questContentPanel.get(), active);
}

// The panel shows the opposite of the dialogue. After completion it is left alone, so a closing
// dialogue cannot bring it back.
void QuestManagerScriptCareerMode::EnableDisableContentPanel(QuestDialogueType, bool enabled) {
    if (questUI.questContentPanel && !questCompleted) ContentPanelActive(!enabled);
}

void QuestManagerScriptCareerMode::UpdateControlValues(bool inVehicle, engine::Transform* vehicle) {
    activePlayerVehicle = inVehicle && vehicle ? &vehicle->gameObject() : nullptr;
}

float QuestManagerScriptCareerMode::GetCurrentCutsceneDuration() const {
    const QuestScript* quest = activeCustomQuest.get();
    return quest ? quest->GetCurrentCutsceneDuration() : 0.0f;
}

// Reads a stored flag instead of counting quests; a missing key means not complete.
bool QuestManagerScriptCareerMode::AreAllQuestsComplete() const {
    return engine::PlayerPrefs::GetInt(TQConstants::ALL_QUESTS_COMPLETE, 0) != 0;
}

void QuestManagerScriptCareerMode::EnableQuestRelatedUI() {
    for (const auto& group : questUI.questRelatedCanvasGroups)
        if (group) UIManager::SetGroupVisible(*group, true);
}

void QuestManagerScriptCareerMode::DisableQuestRelatedUI() {
    for (const auto& group : questUI.questRelatedCanvasGroups)
        if (group) UIManager::SetGroupVisible(*group, false);
}

void QuestManagerScriptCareerMode::SkipCutscene() {
    if (QuestScript* quest = activeCustomQuest.get()) quest->SkipCutScene();
}

// Moves whichever transform is active, not just the robot, to the end of the current route and
// takes over its rotation. Without a route end nothing happens.
void QuestManagerScriptCareerMode::MoveRobotToTargetLocation() {
    PlayerManager* players = PlayerManager::instance.get();
    mapPathCreator* path = mapPathCreator::instance.get();
    if (!players || !path || !path->EndTransform) return;
    if (engine::Transform* active = players->GetActivePlayerTransform())
        active->SetPositionAndRotation(path->EndTransform->position(), path->EndTransform->rotation());
}

// Takes a snapshot of the state for inspection. A step of -1 and empty ids mean that no quest is
// set. callShown reads the object's own switch, while dialogueVisible also requires its parents to
// be active.
nlohmann::json QuestManagerScriptCareerMode::DumpJson() const {
    const UIManager* ui = UIManager::instance.get();
    return {{"isCareerMode", isCareerMode},
            {"currentQuestGiverIndex", currentQuestGiverIndex},
            {"totalQuests", totalQuests},
            {"activeQuest", activeQuest ? activeQuest->id : std::string()},
            {"activeQuestStep", activeQuest ? activeQuest->currentStep() : -1},
            {"questObject", activeCustomQuest ? activeCustomQuest->gameObject().name() : std::string()},
            {"questCompleted", questCompleted},
            {"locationReached", locationReached},
            {"callShown", questUI.callUIParent && questUI.callUIParent->activeSelf()},
            {"dialogueShown", questUI.IsDialogueShown()},
            {"dialogueVisible", questUI.dialogueParent && questUI.dialogueParent->activeInHierarchy()},
            {"heading", questUI.HeadingText()},
            {"levelCompleteShown", ui && ui->levelComplete && ui->levelComplete->activeSelf()}};
}
