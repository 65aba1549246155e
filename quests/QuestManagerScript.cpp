/*
 * Runs the open-world quests in turn: countdown, phone call, the giver's lines, the quest and its
 * completion. `currentQuestGiverIndex` ties this together, since giver, narrator, definition and
 * spawner are looked up with it. Answering the call leads through `ButtonPressed` to
 * `EnableCurrentQuest`, and the Continue button steps the lines until the giver starts the quest.
 * From then on messages reach `OnMessage`, and the completion message starts
 * `QuestCompleteRoutine`. Flags such as `questCompleted` and `canStartNextQuest` decide what the
 * next event may do, so the order of setting them matters.
 */
#include "quests/QuestManagerScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "city/DriveVehicleScript.h"
#include "city/FlyingController.h"
#include "city/QuestDriveableVehicle.h"
#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/QuestConstantsTQ.h"
#include "core/SoundManager.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "hero/PlayerSpawnScript.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/quest/MessageBus.h"
#include "platform/quest/QuestDefinition.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestJournal.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"
#include "quests/QuestContentPanel.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestNarrator.h"
#include "quests/mapPathCreator.h"
#include "sidegame/TimeManager.h"

namespace {

using platform::bytebrew::ByteBrew;
using platform::bytebrew::ProgressionType;
using platform::quest::QuestGiver;
using platform::quest::QuestSpawner;

// `OnMessage` tests the name alone, which is enough because each name is listened to with a single
// parameter here.
constexpr std::pair<const char*, const char*> kListenedPairs[] = {
    {"Quest", "Completed"}, {"Enable", "EventIndex"},        {"Disable", "EventIndex"},       {"Dialogue", "Text"},
    {"EnemyDialogue", "Text"}, {"EnemyDialogueNoDelay", "Text"}, {"Location", "Reached"}, {"Heading", "Text"},
};

// An index outside the list and an empty entry both give nullptr, so callers need just one check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Either condition makes this manager ignore completion messages and leave the skip button alone.
bool CareerQuestRuns() { return HelperFunctionsTQ::isCareerMode() || HelperFunctionsTQ::IsCareerModeQuestSelected(); }

}  // namespace

void QuestManagerScript::Awake() {
    // The first manager to wake keeps the place. `OnDestroy` gives it up only for that one, so
    // destroying a second manager leaves the first registered.
    if (!instance) instance = this;
}

void QuestManagerScript::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Keeps the index in 0..`totalQuests`, both ends included: with 5 givers, -1 becomes 0 and 7
// becomes 5. The top value names no list entry, so code that looks it up must cope with nullptr,
// as `OfferCall` does.
int QuestManagerScript::ClampedIndex(int index) const {
    if (index < 0) {
        engine::Debug::LogWarning("[quest] quest index " + std::to_string(index) + " read as 0");
        return 0;
    }
    if (index > totalQuests) {
        engine::Debug::LogWarning("[quest] quest index " + std::to_string(index) + " is past the " +
                                  std::to_string(totalQuests) + " givers");
        return totalQuests;
    }
    return index;
}

void QuestManagerScript::OnEnable() {
    // The count comes first because `ClampedIndex` reads it, and the narrator is then looked up
    // with the clamped result.
    totalQuests = static_cast<int>(questUI.questGiversList.size());
    currentQuestGiverIndex =
        ClampedIndex(testing ? testQuestIndex : engine::PlayerPrefs::GetInt(TQConstants::CURRENT_QUEST_INDEX, 0));
    currentQuestNarrator = NarratorFor(currentQuestGiverIndex);
    // A snapshot taken at enabling; `AreAllQuestsComplete` itself reads the preference afresh on
    // each call.
    allQuestsComplete = AreAllQuestsComplete();

    subscriptions_.clear();
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { CacheQuest(q); }));
    subscriptions_.push_back(QuestScript::canSkipCutsceneEvent.Subscribe(this, [this] { EnableSkipCutsceneButton(); }));
    subscriptions_.push_back(QuestContentPanel::questContentEnabledEvent.Subscribe(
        this, [this](engine::GameObject* panel, const std::string& details) {
            UpdateQuestContentPanelReference(panel, details);
        }));
    subscriptions_.push_back(
        PlayerSpawnScript::playerRespawnedAfterDeathEvent.Subscribe(this, [this] { StartQuestTimer(); }));
    subscriptions_.push_back(PlayerRewardsAndEffectsAfterQuestComplete::questCompletePopupClosedEvent.Subscribe(
        this, [this] { StartNextQuestRoutine(); }));
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdateControlValues(inVehicle, vehicle); }));
    subscriptions_.push_back(OnDialogueEnabledEvent.Subscribe(
        this, [this](QuestDialogueType type, bool enabled) { EnableDisableContentPanel(type, enabled); }));
    // The bus listeners test a `Ref` instead of using `this`, so a message that arrives after the
    // manager is gone does nothing.
    engine::Ref<QuestManagerScript> self(this);
    for (const auto& [name, parameter] : kListenedPairs)
        subscriptions_.push_back(platform::quest::MessageBus::Listen(name, parameter, [self](const auto& message) {
            if (self) self->OnMessage(message);
        }));
    if (allQuestsComplete) DisableQuestRelatedUI();
}

void QuestManagerScript::OnDisable() {
    subscriptions_.clear();
    // `ResetCallAndContinueListeners` adds the Continue listener again in the next call cycle.
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) button->onClick.RemoveAllListeners();
}

void QuestManagerScript::Start() {
    // The transformation buttons stay off until the weapon-equip quest is done;
    // `QuestCompleteRoutine` turns them on again.
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete())
        if (UIManager* ui = UIManager::instance.get()) ui->EnableAllTransformationButtons(false);
    // `StopStartingSequences` cancels this call by its name, so the two strings must stay the
    // same.
    if (!allQuestsComplete && !HelperFunctionsTQ::isCareerMode())
        Invoke("StartQuestTimer", kFirstCallDelay, [this] { StartQuestTimer(); });
    // The panel is looked up here as well as through its own event, and starts hidden together
    // with its details.
    if (auto* panel = engine::FindObjectOfType<QuestContentPanel>(true)) {
        questUI.questContentPanel = &panel->gameObject();
        panel->gameObject().SetActive(false);
        SetActive(panel->details.get(), false);
    }
    if (const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) {
        // Values from the game data replace those set on the component.
        questSettings.waitBeforeFirstCall = global->m_JsonData.waitBeforeFirstQuestCall;
        questSettings.waitBeforeNextQuest = global->m_JsonData.waitBeforeNextQuest;
    }
    if (engine::ui::Button* skip = questUI.skipCutsceneButton.get()) skip->onClick.AddListener([this] { SkipCutscene(); });
    // A list filled beforehand is kept. Otherwise the files give one definition each, and their
    // order matters because `CloneDefinition` finds them by quest index.
    if (questDataList.empty())
        for (const std::string& file : questDataFiles)
            questDataList.push_back(platform::quest::QuestDefinition::LoadAsset(file));
}

// --- lists ---

QuestGiver* QuestManagerScript::GiverFor(int index) const {
    // Until the weapon-equip quest is done its giver is used whatever the index says;
    // `NarratorFor` follows the same rule.
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return weaponEquipQuestGiver.get();
    return At(questUI.questGiversList, index);
}

QuestNarrator* QuestManagerScript::NarratorFor(int index) const {
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return weaponEquipQuestNarrator.get();
    return At(questNarratorsList, index);
}

QuestSpawner* QuestManagerScript::SpawnerAt(int index) const { return At(spawnerList, index); }

// A clone is handed out so that a quest offered again starts from the list's entry, not from the
// progress of an earlier run.
std::shared_ptr<platform::quest::QuestDefinition> QuestManagerScript::CloneDefinition(int index) const {
    if (index < 0 || index >= static_cast<int>(questDataList.size())) return nullptr;
    const auto& definition = questDataList[static_cast<std::size_t>(index)];
    return definition ? definition->Clone() : nullptr;
}

// --- the call cycle ---

void QuestManagerScript::ResetCallAndContinueListeners() {
    // Old listeners go first; otherwise one press after several cycles would call `ButtonPressed`
    // several times.
    questUI.eventOnCallPicked.RemoveAllListeners();
    questUI.eventOnCallPicked.AddListener([this] { ButtonPressed("StartCurrentQuest"); });
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ButtonPressed("DialogueContinue"); });
    }
}

void QuestManagerScript::StartQuestTimer() {
    // The delayed first call and the respawn event both come here and are ignored while
    // `canStartNextQuest` is false.
    if (canStartNextQuest) timerRoutine_ = StartCoroutine(QuestTimerRoutine());
}

// The arguments are unused, and unlike the overload above this one starts the countdown without
// asking `canStartNextQuest`.
void QuestManagerScript::StartQuestTimer(QuestChapter*, int) {
    engine::Debug::Log("Level 1 started");
    timerRoutine_ = StartCoroutine(QuestTimerRoutine());
}

void QuestManagerScript::OfferCall() {
    // Checked before the gameplay canvases are hidden; otherwise the screen would be cleared with
    // no call to answer.
    if (!m_CurrentQuestGiver) {
        engine::Debug::LogWarning("[quest] no giver for quest " + std::to_string(currentQuestGiverIndex));
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
    questUI.EnableCall(m_CurrentQuestGiver->displayName, true);
}

// Giver and definition are chosen before the countdown, so a change of index while it runs does
// not alter this offer. `NextQuestRoutine` chooses them after its countdown.
engine::Coroutine QuestManagerScript::QuestTimerRoutine() {
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    ResetCallAndContinueListeners();
    if (allQuestsComplete) co_return;
    m_CurrentQuestGiver = GiverFor(currentQuestGiverIndex);
    activeQuest = CloneDefinition(currentQuestGiverIndex);
    co_await ShowNextQuestTimerRoutine(questSettings.waitBeforeNextQuest);
    OfferCall();
}

engine::Coroutine QuestManagerScript::ShowNextQuestTimerRoutine(int waitTime) {
    questUI.ShowNextQuestUI(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(questStartAudioClip);
    // With a wait of 3 the text shows 3, 2 and 1 for a second each, then the banner goes. A wait
    // of 0 or less skips the loop and hides the banner straight away.
    for (int i = waitTime; i >= 1; --i) {
        questUI.SetNextQuestText("Next Quest In: " + std::to_string(i) + "s");
        co_await engine::WaitForSeconds(1.0f);
    }
    questUI.ShowNextQuestUI(false);
}

void QuestManagerScript::StartNextQuestRoutine() {
    if (!canStartNextQuest) return;
    // With a time manager, an available secret mode that has not been played takes the place of
    // the next call. Without one, a player who has finished all quests goes to the main menu.
    // Otherwise the countdown to the next call starts.
    if (TimeManager* timer = TimeManager::instance.get()) {
        if (timer->isSecretModeAvailable && engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) == 0) {
            timer->QuestComplete();
            return;
        }
    } else if (AreAllQuestsComplete()) {
        engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME);
        return;
    }
    nextRoutine_ = StartCoroutine(NextQuestRoutine());
}

engine::Coroutine QuestManagerScript::NextQuestRoutine() {
    co_await engine::WaitForSeconds(kNextCallDelay);
    co_await ShowNextQuestTimerRoutine(questSettings.waitBeforeNextQuest);
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    // Taken straight from the list, so the weapon-equip giver is not offered on this path.
    m_CurrentQuestGiver = At(questUI.questGiversList, currentQuestGiverIndex);
    activeQuest = CloneDefinition(currentQuestGiverIndex);
    OfferCall();
    ResetCallAndContinueListeners();
}

// Covers the delayed first call as well as the running sequences. A countdown stopped midway does
// not reach its own hiding of the banner, so both callers hide it themselves.
void QuestManagerScript::StopStartingSequences() {
    CancelInvoke("StartQuestTimer");
    for (engine::CoroutineHandle* handle : {&timerRoutine_, &countdownRoutine_, &nextRoutine_, &dialogueRoutine_})
        if (*handle) StopCoroutine(*handle);
}

void QuestManagerScript::StopQuestStartingRoutines() {
    // Keeps `StartQuestTimer()` and `StartNextQuestRoutine` from beginning a new cycle until the
    // flag is set again.
    canStartNextQuest = false;
    StopStartingSequences();
    SetActive(questUI.nextQuestParent.get(), false);
}

void QuestManagerScript::RestartCallRoutine() {
    canStartNextQuest = true;
    StartQuestTimer();
}

// Offers the call without a countdown and leaves flags and button listeners as they are, so the
// listeners of an earlier cycle must still be in place.
void QuestManagerScript::CallAgain() {
    m_CurrentQuestGiver = At(questUI.questGiversList, currentQuestGiverIndex);
    activeQuest = CloneDefinition(currentQuestGiverIndex);
    OfferCall();
}

void QuestManagerScript::SkipToCallUI() {
    StopStartingSequences();
    questUI.ShowNextQuestUI(false);
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    // Hidden before the lookup below replaces the reference, through which the old giver could
    // then no longer be reached.
    if (m_CurrentQuestGiver) m_CurrentQuestGiver->gameObject().SetActive(false);
    m_CurrentQuestGiver = GiverFor(currentQuestGiverIndex);
    activeQuest = CloneDefinition(currentQuestGiverIndex);
    OfferCall();
    ResetCallAndContinueListeners();
}

// --- answering and the lines ---

void QuestManagerScript::ButtonPressed(const std::string& buttonName) {
    if (buttonName == "StartCurrentQuest") {
        if (TimeManager* timer = TimeManager::instance.get()) timer->QuestStarted();
        questStartedEvent.Invoke();
        EnableCurrentQuest();
        return;
    }
    if (buttonName != "DialogueContinue") return;
    // Continue has three meanings: the giver's next line, the get-off prompt after arriving by
    // car, or the end of a line spoken during the quest. Arriving by bike or in flight leads to
    // the last one, since `locationReachedInCarMode` is false then.
    if (!enableSubQuestDialogue && !locationReached) {
        UpdateDialogues();
    } else if (locationReached && locationReachedInCarMode) {
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
        questUI.CloseDialogue();
        if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
        PlayerManager* players = PlayerManager::instance.get();
        if (players && players->activePlayerVehicle) {
            questUI.ShowHeading("GET OFF THE CAR");
            // The two flags keep listeners from piling up with each arrival. `GOVeh` removes this
            // first listener again, while the one on the button stays and only passes the press
            // on.
            if (!getOffListenerBound_) {
                getOffListener_ = getOffBtnClicked.AddListener([this] { GetOutVehClicked(); });
                getOffListenerBound_ = true;
            }
            if (engine::ui::Button* button = questUI.inOutVehicleBtn.get();
                button && !buttonCarriesGetOff_) {
                button->onClick.AddListener([this] { getOffBtnClicked.Invoke(); });
                buttonCarriesGetOff_ = true;
            }
        } else if (players && players->playerState == PlayerKind::bike) {
            questUI.ShowHeading("GET OFF THE BIKE");
        }
    } else {
        UpdateSubQuestDialogue();
    }
    // One Continue uses up the arrival, but `locationReachedInCarMode` stays set because `GOVeh`
    // still needs it.
    locationReached = false;
}

// Giver and narrator are looked up afresh because `StartQuest(int)` changes the index without
// offering a call. Without a giver the method ends after enabling the narrator, and no lines
// start.
void QuestManagerScript::EnableCurrentQuest() {
    if (QuestStartEventDelegate.HasSubscribers()) QuestStartEventDelegate.Raise(activeCustomQuest.get());
    m_CurrentQuestGiver = GiverFor(currentQuestGiverIndex);
    currentQuestNarrator = NarratorFor(currentQuestGiverIndex);
    SetActive(currentQuestNarrator ? &currentQuestNarrator->gameObject() : nullptr, true);
    QuestGiver* giver = m_CurrentQuestGiver.get();
    if (!giver) return;
    giver->gameObject().SetActive(true);
    m_CurrentQuestDialogues = giver->GetComponent<QuestDialogueStrings>();
    dialogueRoutine_ = StartCoroutine(GiverDialogueRoutine(false));
    activeQuest = CloneDefinition(currentQuestGiverIndex);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPhoneRinging(false);
}

engine::Coroutine QuestManagerScript::GiverDialogueRoutine(bool waitBeforeDialogue) {
    // The content panel gives way to the dialogue at once, before the optional wait.
    ContentPanelActive(false);
    if (waitBeforeDialogue) co_await engine::WaitForSeconds(questSettings.waitBeforeShowingNextDialogue);
    if (!questUI.questContentPanel) co_return;
    QuestDialogueStrings* dialogues = m_CurrentQuestDialogues.get();
    if (!dialogues || !questUI.EnableDialogue(*dialogues, true)) {
        // No line to show: the lines count as finished and the quest goes on.
        if (dialogues) dialogues->currentStartingDialogueIndex = std::max(0, dialogues->GetTotalStartingDialogues());
        // `UpdateDialogues` raises the closing event, so the opening one is raised first and
        // subscribers see a complete pair. With 3 lines the index now stands at 2, the last, so
        // that call closes the dialogue instead of showing another line.
        if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true);
        UpdateDialogues();
        co_return;
    }
    if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true);
}

void QuestManagerScript::UpdateDialogues() {
    QuestGiver* giver = m_CurrentQuestGiver.get();
    // A late Continue after completion must not start the giver's quest again.
    if (!giver || questCompleted) return;
    QuestDialogueStrings* dialogues = m_CurrentQuestDialogues.get();
    // The limit is the last index, not the number of lines. With 3 lines it is 2: the first press
    // moves from 0 to 1, the second to 2, and the third closes the dialogue and, if allowed,
    // starts the quest.
    if (dialogues && dialogues->currentStartingDialogueIndex < dialogues->GetTotalStartingDialogues()) {
        ++dialogues->currentStartingDialogueIndex;
        questUI.EnableDialogue(*dialogues, true);
        return;
    }
    questUI.CloseDialogue();
    if (startQuestOnDialogueClosed) giver->StartQuest();
    if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
}

void QuestManagerScript::UpdateSubQuestDialogue() {
    questUI.CloseDialogue();
    questUI.eventOnPlayerDialogueClosed.Invoke();
    if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, false);
    // After an enemy's line the sub-quest's objects are enabled only now, when the player has
    // closed it, and the transformation buttons go off.
    if (isEnemyDialogue) {
        if (QuestScript* quest = activeCustomQuest.get()) quest->EnableCurrentSubQuetsObjects();
        if (UIManager* ui = UIManager::instance.get()) ui->EnableTransformationButtons(false);
    }
    // From here on Continue belongs to the giver's lines again.
    enableSubQuestDialogue = false;
}

void QuestManagerScript::GetOutVehClicked() { Invoke("GOVeh", kGetOffDelay, [this] { GOVeh(); }); }

void QuestManagerScript::GOVeh() {
    // With no subscriber the arrival stays pending. Otherwise the flag is cleared after the event,
    // so a second press does not report the same arrival twice.
    if (!getOffCarClickedOnLocationReachedEvent.HasSubscribers() || !locationReachedInCarMode) return;
    getOffCarClickedOnLocationReachedEvent.Raise();
    locationReachedInCarMode = false;
    if (getOffListenerBound_) getOffBtnClicked.RemoveListener(getOffListener_);
    getOffListenerBound_ = false;
}

// --- quest dialogues ---

void QuestManagerScript::StartQuestDialogue(std::string heading, std::string body, bool waitBeforeDialogue) {
    // The strings are moved into the coroutine's own parameters because it outlives this call;
    // references to them would dangle after its first wait.
    dialogueRoutine_ = StartCoroutine(QuestDialogueRoutine(std::move(heading), std::move(body), waitBeforeDialogue));
}

engine::Coroutine QuestManagerScript::QuestDialogueRoutine(std::string heading, std::string body,
                                                           bool waitBeforeDialogue) {
    ContentPanelActive(false);
    if (waitBeforeDialogue) co_await engine::WaitForSeconds(questSettings.waitBeforeShowingNextDialogue);
    // The line waits for a running cut-scene to end. The quest is tested at each check because it
    // may be gone by then.
    co_await engine::WaitWhile([this] { return activeCustomQuest && activeCustomQuest->isCutsceneActive(); });
    questUI.EnableDialogue(heading, body);
    if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true);
}

void QuestManagerScript::EnableQuestDialogue(const std::string& bodyText) { StartQuestDialogue("", bodyText, false); }

void QuestManagerScript::EnableQuestDialogue(const std::string& bodyText, bool enableSQDialogue) {
    StartQuestDialogue("", bodyText, false);
    // Passing false leaves an earlier request standing; it does not clear the flag.
    if (enableSQDialogue) enableSubQuestDialogue = true;
}

void QuestManagerScript::EnableQuestDialogueDontStartQuest(const std::string& bodyText) {
    // Continue on this line can reach the end of `UpdateDialogues`, which would start the giver's
    // quest. `StartQuest(int)` sets the flag back to true.
    startQuestOnDialogueClosed = false;
    EnableQuestDialogue(bodyText);
}

void QuestManagerScript::EnableDialogue(const std::string& dialogueText) { StartQuestDialogue("..", dialogueText, false); }

void QuestManagerScript::EnablePlayerDialogue(const std::string& dialogueText) {
    // Shown straight away, without the wait for a cut-scene that `QuestDialogueRoutine` has.
    questUI.EnablePlayerDialogue(dialogueText);
    if (OnDialogueEnabledEvent.HasSubscribers()) OnDialogueEnabledEvent.Raise(QuestDialogueType::PLAYER, true);
    enableSubQuestDialogue = true;
}

void QuestManagerScript::EnableDialogueContinueButton(bool enable) {
    if (engine::ui::Button* button = questUI.dialogueContinueButton.get()) button->gameObject().SetActive(enable);
}

void QuestManagerScript::InvokeHeadingEnabledEvent(const std::string& heading) {
    if (OnHeadingEnabledEvent.HasSubscribers()) OnHeadingEnabledEvent.Raise(heading);
}

// --- messages of the quest package ---

void QuestManagerScript::OnMessage(const platform::quest::Message& message) {
    const std::string& name = message.name;
    // Null when the value is not text; the branches below then use an empty string.
    const std::string* text = platform::quest::AsText(message.value);
    if (name == "Enable" || name == "Disable") {
        const int* index = platform::quest::AsInt(message.value);
        // Ignored when the value is not an integer or no quest object is cached.
        if (index && activeCustomQuest) activeCustomQuest->InvokeStateEvent(*index, name == "Enable");
    } else if (name == "Dialogue" || name == "EnemyDialogue" || name == "EnemyDialogueNoDelay") {
        // All three kinds mark the line as part of the running quest, so Continue goes to
        // `UpdateSubQuestDialogue`. The two enemy kinds also make that method enable the
        // sub-quest's objects.
        StartQuestDialogue("", text ? *text : std::string(), name != "EnemyDialogueNoDelay");
        enableSubQuestDialogue = true;
        if (name != "Dialogue") isEnemyDialogue = true;
    } else if (name == "Heading") {
        questUI.ShowHeading(text ? *text : std::string());
        InvokeHeadingEnabledEvent(text ? *text : std::string());
    } else if (name == "Location") {
        if (mapPathCreator* path = mapPathCreator::instance.get()) path->EnablePathLine(false);
        PlayerManager* players = PlayerManager::instance.get();
        if (players) players->DisableRobotMovement();
        const PlayerKind state = players ? players->playerState : PlayerKind::robot;
        // True when the hero still has to get off or land. On foot it is false, and a missing
        // player manager counts as on foot.
        locationReached = state == PlayerKind::bike || state == PlayerKind::car ||
                          (state == PlayerKind::robot && players && players->isRobotFlying());
        locationReachedInCarMode = state == PlayerKind::car;
        // Raised last, so subscribers find both arrival flags already set.
        if (OnLocationReachedEvent.HasSubscribers()) OnLocationReachedEvent.Raise();
    } else if (name == "Quest") {
        // `completionRunning_` drops a repeated message while the sequence is still in its waits.
        if (!CareerQuestRuns() && !completionRunning_) StartCoroutine(QuestCompleteRoutine());
    }
}

void QuestManagerScript::OnMessageAfterShop() {
    // Unlike the completion message, this path does not ask whether a career quest is running.
    if (!completionRunning_) StartCoroutine(QuestCompleteRoutine());
}

// Sent over the bus rather than starting the routine here, so that the checks in `OnMessage`
// apply.
void QuestManagerScript::CompleteQuestManually() { QuestMessageBus::Send("Quest:Completed", this); }

// --- completion ---

engine::Coroutine QuestManagerScript::QuestCompleteRoutine() {
    // Held for the whole sequence: a new quest may replace `activeCustomQuest` during the waits,
    // and the cleanup at the end must hit the finished one.
    engine::Ref<QuestScript> quest = activeCustomQuest;
    if ((quest && quest->isComplete) || questCompleted) co_return;
    questCompleted = true;
    completionRunning_ = true;
    // Time runs at a tenth of its speed for this short wait and has to be back at 1 before the
    // rest of the sequence.
    engine::Time::SetTimeScale(0.1f);
    co_await engine::WaitForSeconds(0.1f);
    engine::Time::SetTimeScale(1.0f);
    UIManager* ui = UIManager::instance.get();
    if (ui && quest && quest->enableTransformationButtonsOnComplete) ui->EnableTransformationButtons(true);
    ContentPanelActive(false);
    // Read before the flag changes near the end of this routine; the index step and the release of
    // the buttons both depend on this earlier value.
    const bool weaponQuestDone = HelperFunctionsTQ::IsWeaponEquipQuestComplete();
    if (QuestNarrator* narrator = currentQuestNarrator.get()) {
        if (!weaponQuestDone) narrator->currentNarrationIndex = 0;
        narrator->gameObject().SetActive(false);
    }
    // The index moves on below, but the spawner to empty after the waits is the finished quest's.
    const int completedIndex = currentQuestGiverIndex;
    // The last giver wraps to index 2, so the wrap does not bring entries 0 and 1 round again.
    // With 10 givers, 4 becomes 5 and 9 becomes 2; the weapon-equip quest leaves an index below
    // the last unchanged.
    if (currentQuestGiverIndex >= totalQuests - 1) currentQuestGiverIndex = 2;
    else if (weaponQuestDone) ++currentQuestGiverIndex;
    // Saved in every case, the weapon-equip quest's unchanged index too, so the record shows where play stands.
    engine::PlayerPrefs::SetInt(TQConstants::CURRENT_QUEST_INDEX, currentQuestGiverIndex);
    engine::PlayerPrefs::Save();
    // Subscribers run with the new index already saved but with `isComplete` not yet set by this
    // routine.
    if (QuestCompleteEvent.HasSubscribers()) QuestCompleteEvent.Raise(quest.get());
    // Counted from 1: a `questNumber` of 4 is reported as "5", and a missing quest as "1".
    const std::string stage = std::to_string((quest ? quest->questNumber : 0) + 1);
    ByteBrew::NewProgressionEvent(ProgressionType::Completed, "Level", stage);
    engine::Debug::LogError("Level " + stage + "complete");
    if (QuestCompleteWithSettings.HasSubscribers()) QuestCompleteWithSettings.Raise(quest.get(), questSettings);
    if (HelperFunctionsTQ::IsFadeImageActive()) co_await engine::WaitForSeconds(2.5f);
    // The kill counts are shared by the quests, so left alone they would carry over into the next
    // one.
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    locationReached = false;
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->ResetPath();
    if (quest) quest->isComplete = true;
    co_await engine::WaitForSeconds(3.0f);
    // The spawner is chosen by the flag as it stands now, which is why the flag is set only below
    // this block.
    if (!HelperFunctionsTQ::IsWeaponEquipQuestComplete()) {
        if (QuestSpawner* spawner = weaponequipSpawner.get()) spawner->DespawnAll();
    } else if (QuestSpawner* spawner = SpawnerAt(completedIndex)) {
        spawner->DespawnAll();
    }
    if (!weaponQuestDone) {
        HelperFunctionsTQ::SetWeaponEquipQuestComplete();
        if (UIManager* laterUi = UIManager::instance.get()) laterUi->EnableAllTransformationButtons(true);
    }
    // Without a quest object the next quest is allowed. This line only grants permission; when the
    // condition fails, the flag keeps its value.
    if (!AreAllQuestsComplete() && (!quest || quest->canStartNextQuestAfterCompletion)) canStartNextQuest = true;
    ResetQuestJournal();
    if (quest) {
        // The vehicle goes first because it is reached through the quest.
        if (quest->questVehicle) engine::Destroy(&quest->questVehicle->gameObject());
        engine::Destroy(&quest->gameObject());
    }
    // Every path after the flag was set must reach this line, or later completion messages would
    // be ignored.
    completionRunning_ = false;
}

void QuestManagerScript::ResetQuestJournal() {
    // A journal set on the component takes precedence over the player's.
    platform::quest::QuestJournal* journal = playerQuestJournal ? playerQuestJournal.get()
                                                                : platform::quest::QuestJournal::Player();
    if (journal) journal->DeleteQuest(activeQuest ? activeQuest->id : std::string());
}

// --- starting and aborting directly ---

void QuestManagerScript::DisableOtherControllerAndEnableRobot() {
    // Plane, bike or car is left before the hero is moved, and he becomes the active player last.
    // Without a giver location the move is skipped.
    if (FlyingController* flying = FlyingController::instance.get()) flying->DisableCurrentPlane();
    PlayerManager* players = PlayerManager::instance.get();
    if (!players) return;
    if (players->playerState == PlayerKind::bike) {
        players->TTRobot();
    } else if (players->playerState == PlayerKind::car && players->robot) {
        if (auto* drive = players->robot->GetComponent<DriveVehicleScript>()) drive->GetOutOfCarAutomatically();
    }
    if (players->robot && openWorldQuestGiverLocation)
        HelperFunctionsTQ::SetPositionRotation(players->robot->transform(), *openWorldQuestGiverLocation, false);
    players->EnableRobot(true);
    players->SetRobotAsActivePlayer();
}

// Starts a quest without countdown or call. The running sequences must stop before
// `EnableCurrentQuest`, which stores the new dialogue in `dialogueRoutine_`; the other way round,
// the stop would end that dialogue. `questCompleted` has to be false too, since `UpdateDialogues`
// ignores Continue otherwise. The chosen index is not saved here.
void QuestManagerScript::StartQuest(int ID) {
    DisableOtherControllerAndEnableRobot();
    ResetCallAndContinueListeners();
    currentQuestGiverIndex = ClampedIndex(ID);
    StopQuestStartingRoutines();
    questCompleted = isEnemyDialogue = false;
    startQuestOnDialogueClosed = true;
    questStartedEvent.Invoke();
    EnableCurrentQuest();
}

// Returns the aborted quest's name, or an empty string without a quest. The index does not move,
// so the same quest can be offered again.
std::string QuestManagerScript::AbortCurrentQuest() {
    engine::Ref<QuestScript> quest = activeCustomQuest;
    // Raised before the cleanup, while subscribers can still use the quest object.
    if (OnQuestAbortedEvent.HasSubscribers()) OnQuestAbortedEvent.Raise(quest.get());
    ContentPanelActive(false);
    const bool weaponQuest = !HelperFunctionsTQ::IsWeaponEquipQuestComplete();
    currentQuestNarrator = NarratorFor(currentQuestGiverIndex);
    if (QuestNarrator* narrator = currentQuestNarrator.get()) {
        narrator->currentNarrationIndex = 0;
        narrator->gameObject().SetActive(false);
    }
    DisableOtherControllerAndEnableRobot();
    QuestConstantsTQ::KILLED_GANGSTERS_COUNT = 0;
    QuestConstantsTQ::KILLED_GANGSTERS2_COUNT = 0;
    locationReached = false;
    if (mapPathCreator* path = mapPathCreator::instance.get()) path->ResetPath();
    ResetQuestJournal();
    QuestSpawner* spawner = weaponQuest ? weaponequipSpawner.get() : SpawnerAt(currentQuestGiverIndex);
    if (spawner) spawner->DespawnAll();
    std::string name;
    if (quest) {
        // Copied before the quest is destroyed, because it is the return value.
        name = quest->questName;
        if (quest->questVehicle) engine::Destroy(&quest->questVehicle->gameObject());
        engine::Destroy(quest.get());
    }
    activeCustomQuest = nullptr;
    questCompleted = enableSubQuestDialogue = isEnemyDialogue = false;
    return name;
}

// --- quest object, content panel and small hooks ---

void QuestManagerScript::CacheQuest(QuestScript* quest) {
    activeCustomQuest = quest;
    if (!quest) return;
    // The entry number keeps the keys of one quest apart: an object named "Rescue" passes
    // "Rescue0" and "Rescue1".
    for (std::size_t i = 0; i < quest->questCutscenesList.size(); ++i)
        quest->questCutscenesList[i].Init(quest->gameObject().name() + std::to_string(i));
}

void QuestManagerScript::EnableSkipCutsceneButton() {
    if (CareerQuestRuns()) return;
    if (engine::ui::Button* skip = questUI.skipCutsceneButton.get()) skip->gameObject().SetActive(true);
}

void QuestManagerScript::UpdateQuestContentPanelReference(engine::GameObject* panel, const std::string& details) {
    // The first panel is kept and handed to the career manager, and later announcements do not
    // replace it. The details text follows the same rule on its own, being taken while it is still
    // empty.
    if (!questUI.questContentPanel) {
        questUI.questContentPanel = panel;
        if (QuestManagerScriptCareerMode* career = careerModeQMgr.get()) career->questUI.questContentPanel = panel;
    }
    if (questUI.questDetailsUI.empty()) {
        questUI.questDetailsUI = details;
        if (QuestManagerScriptCareerMode* career = careerModeQMgr.get()) career->questUI.questDetailsUI = details;
    }
}

void QuestManagerScript::ContentPanelActive(bool active) { SetActive(questUI.questContentPanel.get(), active); }

void QuestManagerScript::EnableDisableContentPanel(QuestDialogueType, bool enabled) {
    // The panel shows when the dialogue does not. After completion it is left alone, so closing a
    // dialogue does not bring it back.
    if (questUI.questContentPanel && !questCompleted) ContentPanelActive(!enabled);
}

void QuestManagerScript::UpdateControlValues(bool inVehicle, engine::Transform* vehicle) {
    activePlayerVehicle = inVehicle && vehicle ? &vehicle->gameObject() : nullptr;
}

bool QuestManagerScript::AreAllQuestsComplete() const {
    return engine::PlayerPrefs::GetInt(TQConstants::ALL_QUESTS_COMPLETE, 0) != 0;
}

// Only gives permission; the countdown still has to be started elsewhere, for example by
// `StartQuestTimer()`.
void QuestManagerScript::CanStartNextQuest() {
    if (!AreAllQuestsComplete()) canStartNextQuest = true;
}

void QuestManagerScript::EnableQuestRelatedUI() {
    for (const auto& group : questUI.questRelatedCanvasGroups)
        if (group) UIManager::SetGroupVisible(*group, true);
}

void QuestManagerScript::DisableQuestRelatedUI() {
    for (const auto& group : questUI.questRelatedCanvasGroups)
        if (group) UIManager::SetGroupVisible(*group, false);
}

void QuestManagerScript::SkipCutscene() {
    if (QuestScript* quest = activeCustomQuest.get()) quest->SkipCutScene();
}

// Moves whatever the player currently controls, not just the robot, to the end of the path.
void QuestManagerScript::MoveRobotToTargetLocation() {
    PlayerManager* players = PlayerManager::instance.get();
    mapPathCreator* path = mapPathCreator::instance.get();
    if (!players || !path || !path->EndTransform) return;
    if (engine::Transform* active = players->GetActivePlayerTransform())
        active->SetPositionAndRotation(path->EndTransform->position(), path->EndTransform->rotation());
}

// Reads the spawner's first template, so the result is the template's component and not the live
// quest in `activeCustomQuest`.
QuestScript* QuestManagerScript::GetCurrentQuest() const {
    QuestSpawner* spawner = SpawnerAt(currentQuestGiverIndex);
    engine::GameObject* first = spawner ? spawner->FirstTemplate() : nullptr;
    return first ? first->GetComponent<QuestScript>() : nullptr;
}

// Absent parts still get a value, namely a null location, step -1 or an empty string, so the set
// of keys is the same in every state.
nlohmann::json QuestManagerScript::DumpJson() const {
    nlohmann::json location = nullptr;
    if (activeCustomQuest && activeCustomQuest->questLocation) {
        const engine::Vector3 p = activeCustomQuest->questLocation->position();
        location = {p.x, p.y, p.z};
    }
    return {{"questLocation", location},
            {"currentQuestGiverIndex", currentQuestGiverIndex},
            {"totalQuests", totalQuests},
            {"activeQuest", activeQuest ? activeQuest->id : std::string()},
            {"activeQuestStep", activeQuest ? activeQuest->currentStep() : -1},
            {"questObject", activeCustomQuest ? activeCustomQuest->gameObject().name() : std::string()},
            {"questCompleted", questCompleted},
            {"canStartNextQuest", canStartNextQuest},
            {"locationReached", locationReached},
            {"callShown", questUI.callUIParent && questUI.callUIParent->activeSelf()},
            {"dialogueShown", questUI.IsDialogueShown()},
            {"heading", questUI.HeadingText()},
            {"countdown", questUI.nextQuestText ? questUI.nextQuestText->text : std::string()}};
}
