#pragma once
// The open-world quest manager. Quest i belongs to giver i of `questUI.questGiversList`, definition i of
// `questDataList`, narrator i and spawner i; until the weapon-equip quest is done a separate giver, narrator
// and spawner serve that first quest. It offers the quests one after another (a "Next Quest In: " countdown,
// then a call), plays the giver's lines, turns the quest package's messages into dialogues, headings and events,
// and on completion saves the next index under "CurrentQuestIndex". Static `instance`: the first that wakes.
//
// Choices recorded here:
// - `StopQuestStartingRoutines` and `SkipToCallUI` stop the call, countdown and dialogue sequences but leave a
//   running completion alone, so the time scale never stays at 0.1.
// - The get-off listener is added to `questUI.inOutVehicleBtn` once, however often continue is pressed.
// - An abort during the weapon-equip quest despawns `weaponequipSpawner` and resets its narrator, as completion
//   does.
// - "CurrentQuestIndex" and `testQuestIndex` are bounds-checked: a negative value reads as 0 (one log line), a
//   value past the givers as the after-last value, where no giver, definition or spawner is named.
// - A giver without lines counts its lines as finished: answering goes straight on to its quest.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include <nlohmann/json.hpp>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "quests/QuestDialogueType.h"
#include "quests/QuestRelatedUI.h"
#include "quests/QuestScript.h"
#include "quests/QuestSettings.h"

namespace engine {
class AudioClip;
}
namespace platform::quest {
class QuestDefinition;
class QuestGiver;
class QuestJournal;
class QuestSpawner;
struct Message;
}  // namespace platform::quest
class QuestChapter;
class QuestDialogueStrings;
class QuestManagerScriptCareerMode;
class QuestNarrator;

class QuestManagerScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestManagerScript> instance;

    static inline engine::Event<QuestScript*> QuestStartEventDelegate;
    static inline engine::Event<QuestScript*> QuestCompleteEvent;
    static inline engine::Event<QuestScript*, const QuestSettings&> QuestCompleteWithSettings;
    static inline engine::Event<QuestDialogueType, bool> OnDialogueEnabledEvent;
    static inline engine::Event<> OnLocationReachedEvent;
    static inline engine::Event<QuestScript*> OnQuestAbortedEvent;
    static inline engine::Event<const std::string&> OnHeadingEnabledEvent;
    static inline engine::Event<> getOffCarClickedOnLocationReachedEvent;
    static inline engine::Event<> LoadSecretModeIfAvailableEvent;
    static inline engine::Event<> enableTutorialEvent;

    static constexpr float kFirstCallDelay = 6.0f;
    static constexpr float kNextCallDelay = 2.0f;
    static constexpr float kGetOffDelay = 2.0f;

    // Quest definition asset names (assets/quests/<name>.json), read into `questDataList` when it starts.
    std::vector<std::string> questDataFiles;
    std::vector<std::shared_ptr<platform::quest::QuestDefinition>> questDataList;
    engine::Action<> questStartedEvent;
    QuestRelatedUI questUI;
    engine::Ref<engine::Transform> openWorldQuestGiverLocation;
    QuestSettings questSettings;
    int currentQuestGiverIndex = 0;
    int totalQuests = 0;
    engine::Ref<platform::quest::QuestGiver> m_CurrentQuestGiver;
    engine::Ref<QuestDialogueStrings> m_CurrentQuestDialogues;
    std::shared_ptr<platform::quest::QuestDefinition> activeQuest;
    engine::Ref<platform::quest::QuestJournal> playerQuestJournal;
    std::vector<engine::Ref<platform::quest::QuestSpawner>> spawnerList;
    engine::Ref<QuestScript> activeCustomQuest;
    bool questCompleted = false;
    bool allQuestsComplete = false;
    bool anyChapterStarted = false;
    bool enableSubQuestDialogue = false;
    bool isEnemyDialogue = false;
    bool locationReached = false;
    bool locationReachedInCarMode = false;
    bool canStartNextQuest = true;
    bool startQuestOnDialogueClosed = true;
    bool testing = false;
    bool dontStartQuestAfterAbort = false;
    int testQuestIndex = 1;
    engine::Ref<engine::GameObject> activePlayerVehicle;
    engine::Action<> getOffBtnClicked;
    std::vector<engine::Ref<QuestNarrator>> questNarratorsList;
    engine::Ref<QuestNarrator> currentQuestNarrator;
    std::shared_ptr<const engine::AudioClip> questStartAudioClip;
    std::shared_ptr<const engine::AudioClip> questCompleteAudioClip;
    engine::Ref<platform::quest::QuestGiver> weaponEquipQuestGiver;
    engine::Ref<QuestNarrator> weaponEquipQuestNarrator;
    engine::Ref<platform::quest::QuestSpawner> weaponequipSpawner;
    engine::Ref<QuestManagerScriptCareerMode> careerModeQMgr;
    bool isChapterComplete = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Operations.
    void StartQuest(int ID);
    std::string AbortCurrentQuest();
    void StopQuestStartingRoutines();
    void RestartCallRoutine();
    void StartQuestTimer();
    // From a chapter's scene binding: the first-call sequence without the `canStartNextQuest` check.
    void StartQuestTimer(QuestChapter* chapter, int index);
    void StartNextQuestRoutine();
    void OnMessageAfterShop();
    void CallAgain();
    QuestScript* GetCurrentQuest() const;
    void ButtonPressed(const std::string& buttonName);
    void CompleteQuestManually();
    static void InvokeHeadingEnabledEvent(const std::string& heading);
    void EnableQuestDialogue(const std::string& bodyText);
    void EnableQuestDialogue(const std::string& bodyText, bool enableSQDialogue);
    void EnableQuestDialogueDontStartQuest(const std::string& bodyText);
    void EnableDialogue(const std::string& dialogueText);
    void EnablePlayerDialogue(const std::string& dialogueText);
    void EnableDialogueContinueButton(bool enable);
    bool AreAllQuestsComplete() const;
    void CanStartNextQuest();
    int GetCurrentQuestIndex() const { return currentQuestGiverIndex; }
    int GetTotalQuests() const { return totalQuests; }
    bool IsLocationReached() const { return locationReached; }
    engine::GameObject* GetActivePlayerVehicle() const { return activePlayerVehicle.get(); }
    bool IsChapterComplete() const { return false; }
    bool IsChapterComplete(int) const { return false; }
    void UpdateChapterCompleteStatus() { isChapterComplete = true; }
    void DisableOpenQuestMgrBtns(bool) {}
    void EnableQuestRelatedUI();
    void DisableQuestRelatedUI();
    void SkipCutscene();
    void SkipCutScene() { SkipCutscene(); }
    void SkipToCallUI();
    void MoveRobotToTargetLocation();

    // Handlers.
    void OnMessage(const platform::quest::Message& message);
    void CacheQuest(QuestScript* quest);
    void EnableSkipCutsceneButton();
    void UpdateQuestContentPanelReference(engine::GameObject* panel, const std::string& details);
    void EnableDisableContentPanel(QuestDialogueType type, bool enabled);
    void UpdateControlValues(bool inVehicle, engine::Transform* vehicle);
    void GetOutVehClicked();
    void GOVeh();

    // The giver, narrator and spawner of the index (weapon-equip ones before that quest is done); none outside
    // the lists.
    platform::quest::QuestGiver* GiverFor(int index) const;
    QuestNarrator* NarratorFor(int index) const;
    platform::quest::QuestSpawner* SpawnerAt(int index) const;
    bool completionRunning() const { return completionRunning_; }

private:
    engine::Coroutine QuestTimerRoutine();
    engine::Coroutine ShowNextQuestTimerRoutine(int waitTime);
    engine::Coroutine NextQuestRoutine();
    engine::Coroutine QuestCompleteRoutine();
    engine::Coroutine GiverDialogueRoutine(bool waitBeforeDialogue);
    engine::Coroutine QuestDialogueRoutine(std::string heading, std::string body, bool waitBeforeDialogue);
    void ResetCallAndContinueListeners();
    void OfferCall();
    void EnableCurrentQuest();
    void UpdateDialogues();
    void UpdateSubQuestDialogue();
    void DisableOtherControllerAndEnableRobot();
    void ResetQuestJournal();
    void StartQuestDialogue(std::string heading, std::string body, bool waitBeforeDialogue);
    void StopStartingSequences();
    std::shared_ptr<platform::quest::QuestDefinition> CloneDefinition(int index) const;
    void ContentPanelActive(bool active);
    int ClampedIndex(int index) const;

    std::vector<engine::Subscription> subscriptions_;
    engine::CoroutineHandle timerRoutine_, countdownRoutine_, nextRoutine_, dialogueRoutine_;
    bool completionRunning_ = false;
    bool getOffListenerBound_ = false;
    bool buttonCarriesGetOff_ = false;
    engine::Action<>::ListenerId getOffListener_ = 0;
    nlohmann::json DumpJson() const;
    engine::DumpSection dump_{"quests", [this] { return DumpJson(); }};
};
