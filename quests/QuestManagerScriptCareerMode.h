#pragma once
// The career quest manager, twin of the open-world one. In career mode it runs the selected level's quest: on
// the first play the weapon-equip quest comes by phone; later "MEET THE AGENT" sends the hero to the level's
// mission giver, whose conversation starts the quest; completion shows the level-complete screen. In the open
// world it runs the career quests started from the big map and, once one completes, puts the hero at the
// quest's set place. Static `instance`: the first that wakes.
//
// Choices recorded here:
// - The manager records the spawner that spawned the running quest when it starts it (the one its definition
//   names); abort and the open-world-mode completion despawn that one.
// - `selectedLevelIndex` and the indices passed to `StartQuest` are checked against the givers: one outside
//   them names no giver, narrator or spawner (one log line).
// - Both completions set `questCompleted`, the weapon-equip one too, so a second "Quest"/"Completed" can pay
//   nothing and show nothing twice.
// - `SendMessageToQuestMachine` goes through the running quest instance, or straight to the bus without one.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/QuestDialogueType.h"
#include "quests/QuestRelatedUI.h"
#include "quests/QuestScript.h"
#include "quests/QuestSettings.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
namespace platform::quest {
class QuestDefinition;
class QuestGiver;
class QuestJournal;
class QuestSpawner;
struct Message;
}  // namespace platform::quest
class QuestChapter;
class QuestDialogueStrings;
class QuestNarrator;

class QuestManagerScriptCareerMode : public engine::MonoBehaviour {
public:
    static inline engine::Ref<QuestManagerScriptCareerMode> instance;

    static inline engine::Event<QuestScript*> QuestStartEventDelegate;
    static inline engine::Event<QuestScript*> QuestCompleteEvent;
    static inline engine::Event<QuestDialogueType, bool, bool> OnDialogueEnabledEvent;
    static inline engine::Event<> OnLocationReachedEvent;
    static inline engine::Event<QuestScript*> OnQuestAbortedEvent;
    static inline engine::Event<const std::string&> OnHeadingEnabledEvent;
    static inline engine::Event<> getOffCarClickedOnLocationReachedEvent;

    static constexpr float kFirstCallDelay = 7.0f;
    static constexpr float kNextCallDelay = 2.0f;
    static constexpr float kGetOffDelay = 2.0f;
    static constexpr float kFadeWait = 2.5f;
    static constexpr float kPlacedWait = 0.5f;
    static constexpr const char* kMeetAgentLine = "MEET THE AGENT, HE HAS AN IMPORTANT TASK FOR YOU!";
    static constexpr const char* kMeetAgentHeading = "MEET THE AGENT";

    engine::Action<> questStartedEvent;
    engine::Action<> onDialogueContinueEvent;
    QuestRelatedUI questUI;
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
    bool startQuestOnDialogueClosed = true;
    engine::Ref<engine::GameObject> activePlayerVehicle;
    engine::Action<> getOffBtnClicked;
    std::vector<engine::Ref<QuestNarrator>> questNarratorsList;
    engine::Ref<QuestNarrator> currentQuestNarrator;
    std::shared_ptr<const engine::AudioClip> questStartAudioClip;
    std::shared_ptr<const engine::AudioClip> questCompleteAudioClip;
    std::shared_ptr<const engine::AudioClip> meetAgentAudioClip;
    bool testWeaponEquipComplete = false;
    engine::Ref<platform::quest::QuestGiver> weaponEquipQuestGiver;
    engine::Ref<QuestNarrator> weaponEquipQuestNarrator;
    bool isCareerMode = false;
    bool isChapterComplete = false;
    // The spawner that spawned the running quest (recorded when it starts).
    engine::Ref<platform::quest::QuestSpawner> runningQuestSpawner;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Operations.
    void StartQuest(int newQuestIndex);
    void InvokeQuestStartedEvent();
    void EnableSubQuestDialogues();
    void DisableCurrentCutscene();
    void EnableNarrator();
    std::string AbortCurrentQuest();
    void ResetButtonListeners();
    static void SendMessageToQuestMachine(const std::string& message);
    void ButtonPressed(const std::string& buttonName);
    void StartQuestTimer();
    void StartQuestTimer(QuestChapter*, int) { StartQuestTimer(); }
    void StartQuestRt() { StartQuestTimer(); }
    void StartNextQuestRoutine();
    void EnableMeetWithAgentDialogue();
    void EnableQuestDialogue(const std::string& bodyText);
    void EnableQuestDialogue(const std::string& bodyText, bool enableSQDialogue);
    void EnableQuestDialogueDontStartQuest(const std::string& bodyText);
    void EnableDialogue(const std::string& dialogueText);
    void EnablePlayerDialogue(const std::string& dialogueText);
    void EnableDialogueContinueButton(bool enable);
    void InvokeHeadingEnabledEvent(const std::string& heading);
    QuestScript* GetCurrentCustomQuest() const { return activeCustomQuest.get(); }
    float GetCurrentCutsceneDuration() const;
    static bool NotCareerModeNorCareerModeQuestSelected();
    void TestQuestComplete();
    void SkipCutscene();
    void SkipCutScene() { SkipCutscene(); }
    void SkipToCallUI();
    void MoveRobotToTargetLocation();
    engine::GameObject* GetActivePlayerVehicle() const { return activePlayerVehicle.get(); }
    int GetTotalQuests() const { return totalQuests; }
    bool AreAllQuestsComplete() const;
    bool IsLocationReached() const { return locationReached; }
    void UpdateChapterCompleteStatus() { isChapterComplete = true; }
    void EnableQuestRelatedUI();
    void DisableQuestRelatedUI();

    // Handlers.
    void OnMessage(const platform::quest::Message& message);
    void CacheQuest(QuestScript* quest);
    void EnableSkipCutsceneButton();
    void UpdateQuestContentPanelReference(engine::GameObject* panel, const std::string& details);
    void EnableDisableContentPanel(QuestDialogueType type, bool enabled);
    void UpdateControlValues(bool inVehicle, engine::Transform* vehicle);
    void GetOutVehClicked();
    void GOVeh();

    // The giver and narrator of the index (the weapon-equip ones before that quest is done); none outside the
    // lists.
    platform::quest::QuestGiver* GiverFor(int index) const;
    QuestNarrator* NarratorAt(int index) const;
    bool completionRunning() const { return completionRunning_; }

private:
    engine::Coroutine QuestTimerRoutine();
    engine::Coroutine NextQuestRoutine();
    engine::Coroutine ShowNextQuestTimerRoutine(int waitTime);
    engine::Coroutine QuestCompleteRoutine();
    engine::Coroutine QuestCompleteOWMode();
    engine::Coroutine QuestDialogueRoutine(std::string heading, std::string body, bool waitBeforeDialogue,
                                           bool playNarration);
    engine::Coroutine GiverDialogueRoutine();
    void StartQuestDialogue(std::string heading, std::string body, bool waitBeforeDialogue, bool playNarration);
    void RaiseDialogue(bool enabled, bool playNarration);
    void BindPickAndContinue();
    void BindContinue();
    void OfferCall();
    void UpdateDialogues();
    void UpdateSubQuestDialogue();
    void PlayerBackToRobot();
    void ResetQuestJournal();
    void StopSequences();
    void ContentPanelActive(bool active);
    std::shared_ptr<platform::quest::QuestDefinition> CloneFirstDefinition(platform::quest::QuestGiver* giver) const;
    int CheckedIndex(int index, const char* what) const;
    nlohmann::json DumpJson() const;

    std::vector<engine::Subscription> subscriptions_;
    engine::CoroutineHandle timerRoutine_, countdownRoutine_, nextRoutine_, dialogueRoutine_;
    bool completionRunning_ = false;
    bool getOffListenerBound_ = false;
    bool buttonCarriesGetOff_ = false;
    engine::Action<>::ListenerId getOffListener_ = 0;
    engine::DumpSection dump_{"career", [this] { return DumpJson(); }};
};
