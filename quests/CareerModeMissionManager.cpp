/*
 * Runs the conversation that opens a career mission, in a career form and an open-world form.
 * SelectMission sets currentMission, on which the rest works. The start trigger's event leads to
 * EnableMissionUI, and StartMissionByIndex is the open-world entry; both launch the Conversation
 * coroutine, which starts the quest, hides the hero, plays the lines in turn and then gives
 * control back. SkipConversationScene stops it and performs the closing steps itself.
 * conversationRunning_ stays true from the launch until either of these ends the conversation.
 */
#include "quests/CareerModeMissionManager.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/PlayerManager.h"
#include "quests/MissionStartTrigger.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void PlayState(engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

// Copies the pose (career form) or hangs the object under the pose with no offset (open-world form).
void PutAt(engine::Transform& what, engine::Transform& pose, bool copy) {
    HelperFunctionsTQ::SetPositionRotation(what, pose, !copy);
}

}  // namespace

void CareerModeMissionManager::Awake() {
    // The first manager to wake keeps the slot; a later one leaves it alone, and OnDestroy clears
    // it only for the holder.
    if (!instance) instance = this;
}

void CareerModeMissionManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CareerModeMissionManager::OnEnable() {
    subscriptions_.clear();
    subscriptions_.push_back(MissionStartTrigger::startMissionTriggeredEvent.Subscribe(
        this, [this](MissionStartTrigger* trigger) { EnableMissionUI(trigger); }));
    if (engine::ui::Button* skip = missionUI.skipButton.get()) {
        // Enabling again would otherwise add a second skip listener, and one press would run the
        // closing steps twice.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([this] { SkipConversationScene(); });
    }
}

void CareerModeMissionManager::OnDisable() { subscriptions_.clear(); }

// Gives null for an index outside the list, with a warning, and also for a slot whose reference is
// empty, so callers test the result.
CareerModeMission* CareerModeMissionManager::MissionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(missions.size())) {
        engine::Debug::LogWarning("[quest] career mission " + std::to_string(index) + " names none of the " +
                                  std::to_string(missions.size()) + " mission givers");
        return nullptr;
    }
    return missions[static_cast<std::size_t>(index)].get();
}

void CareerModeMissionManager::SelectMission(int index) {
    currentMissionIndex = index;
    currentMission = MissionAt(index);
    // Only the others are hidden; the chosen giver is not switched on here. With an index that
    // names no giver currentMission is null, so every giver is hidden and the name text is
    // cleared.
    for (const auto& mission : missions)
        if (mission && mission.get() != currentMission.get()) mission->gameObject().SetActive(false);
    if (engine::ui::Text* name = missionUI.missionNameText.get())
        name->text = currentMission ? currentMission->missionName : std::string();
}

void CareerModeMissionManager::Start() {
    if (!HelperFunctionsTQ::isCareerMode() || !HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return;
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    SelectMission(global ? global->selectedLevelIndex : 0);
    EnableCurrentMission();
}

void CareerModeMissionManager::EnableCurrentMission() {
    if (CareerModeMission* mission = currentMission.get()) mission->gameObject().SetActive(true);
}

engine::Transform* CareerModeMissionManager::GetMissionTriggerTransform() const {
    const CareerModeMission* mission = currentMission.get();
    return mission && mission->missionStartTrigger ? &mission->missionStartTrigger->transform() : nullptr;
}

void CareerModeMissionManager::ChangeRobotPosToQuestGiverLocation() {
    PlayerManager* players = PlayerManager::instance.get();
    CareerModeMission* mission = currentMission.get();
    // The false asks for the pose to be copied, so the robot does not become a child of the
    // dummy's position.
    if (players && players->robot && mission && mission->dummyPlayerDialoguePosition)
        HelperFunctionsTQ::SetPositionRotation(players->robot->transform(), *mission->dummyPlayerDialoguePosition,
                                               false);
}

void CareerModeMissionManager::EnableMissionUI(MissionStartTrigger*) {
    // The trigger passed in is not looked at: the conversation is for the selected mission. A
    // trigger hit during a running conversation is ignored, as a second coroutine would fight over
    // the same panels and start the quest again.
    if (!currentMission || conversationRunning_) return;
    conversationRunning_ = true;
    conversation_ = StartCoroutine(Conversation(true));
}

void CareerModeMissionManager::StartMissionByIndex(int index) {
    SelectMission(index);
    if (!currentMission) return;
    // Unlike a trigger, a start by index replaces the running conversation; the old coroutine is
    // stopped first so that its remaining lines and closing steps do not run over the new one.
    if (conversationRunning_) StopCoroutine(conversation_);
    conversationRunning_ = true;
    conversation_ = StartCoroutine(Conversation(false));
}

void CareerModeMissionManager::ShowConversationViews(bool show) {
    SetActive(missionUI.dummyPlayer.get(), show);
    if (engine::Transform* cam = missionUI.dialogueCam.get()) cam->gameObject().SetActive(show);
}

engine::Coroutine CareerModeMissionManager::Conversation(bool careerForm) {
    // Held locally, so the lines and poses stay those of this mission if another is selected
    // during a wait. Both callers have checked that it is set.
    engine::Ref<CareerModeMission> mission = currentMission;
    QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get();
    PlayerManager* players = PlayerManager::instance.get();
    if (career) career->InvokeQuestStartedEvent();
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
    // Starting the quest puts the hero back on foot and shows him, so it comes before he is hidden.
    if (career) career->StartQuest(currentMissionIndex);
    if (players) players->EnableRobot(false);
    SetActive(missionUI.missionStartUIParent.get(), true);
    if (missionUI.dummyPlayer && mission->dummyPlayerDialoguePosition)
        PutAt(missionUI.dummyPlayer->transform(), *mission->dummyPlayerDialoguePosition, careerForm);
    if (missionUI.dialogueCam && mission->dialogueCameraPosition)
        PutAt(*missionUI.dialogueCam, *mission->dialogueCameraPosition, careerForm);
    ShowConversationViews(true);
    SetActive(mission->missionStartTrigger.get(), false);
    if (!careerForm && mission->targetLocationTransform) mission->targetLocationTransform->gameObject().SetActive(false);

    for (std::size_t i = 0; i < mission->missionStartingDialogues.size(); ++i) {
        const std::string& line = mission->missionStartingDialogues[i];
        const bool playerSpeaks = currentDialogueType == CurrentConversationDialogue::PLAYER;
        PlayState(mission->missionGiverAnimator.get(), playerSpeaks ? "Idle" : "Talking");
        PlayState(missionUI.playerAnimator.get(), playerSpeaks ? "Talking" : "Idle");
        SetActive(missionUI.questGiverDialogue.get(), !playerSpeaks);
        SetActive(missionUI.playerDialogue.get(), playerSpeaks);
        if (engine::ui::Text* text = playerSpeaks ? missionUI.playerDialogueText.get()
                                                  : missionUI.questGiverDialogueText.get())
            text->text = line;
        // There may be fewer clips than lines; a line past the last clip, or with an empty slot,
        // is shown without a voice for kLineWithoutClip. A 3 s clip holds its line for 3 s plus
        // kLineGap.
        const auto clip = i < mission->narratorDialogues.size() ? mission->narratorDialogues[i] : nullptr;
        if (clip)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(clip);
        co_await engine::WaitForSeconds((clip ? clip->length() : kLineWithoutClip) + kLineGap);
        currentDialogueType = playerSpeaks ? CurrentConversationDialogue::NPC : CurrentConversationDialogue::PLAYER;
    }
    co_await engine::WaitForSeconds(kCloseWait);

    // Objects may be destroyed while the coroutine waits, so both pointers are fetched again
    // instead of reusing those from before.
    career = QuestManagerScriptCareerMode::instance.get();
    players = PlayerManager::instance.get();
    if (careerForm) {
        if (career) career->DisableCurrentCutscene();
        CloseScreen();
    } else {
        CloseScreen();
        if (career) {
            career->DisableCurrentCutscene();
            career->EnableNarrator();
        }
    }
    // Moved while still hidden, so he reappears where the dummy stood in the conversation.
    if (!careerForm) ChangeRobotPosToQuestGiverLocation();
    if (players) players->EnableRobot(true);
    if (UIManager* ui = UIManager::instance.get()) ui->EnableAllTransformationButtons(true);
    if (career) career->EnableSubQuestDialogues();
    // Cleared last, so a trigger hit during the closing steps is still ignored.
    conversationRunning_ = false;
}

void CareerModeMissionManager::CloseScreen() {
    SetActive(missionUI.missionStartUIParent.get(), false);
    ShowConversationViews(false);
}

void CareerModeMissionManager::SkipConversationScene() {
    // A stopped coroutine never reaches its closing steps, so they are carried out below; a step
    // added to its ending is needed here too.
    if (conversationRunning_) StopCoroutine(conversation_);
    conversationRunning_ = false;
    QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get();
    if (career) career->DisableCurrentCutscene();
    if (!HelperFunctionsTQ::isCareerMode()) {
        if (career) career->EnableNarrator();
        if (CareerModeMission* mission = currentMission.get()) {
            SetActive(mission->missionStartTrigger.get(), false);
            if (mission->targetLocationTransform) mission->targetLocationTransform->gameObject().SetActive(false);
        }
        ChangeRobotPosToQuestGiverLocation();
    }
    CloseScreen();
    if (PlayerManager* players = PlayerManager::instance.get()) players->EnableRobot(true);
    if (UIManager* ui = UIManager::instance.get()) ui->EnableAllTransformationButtons(true);
    if (career) career->EnableSubQuestDialogues();
}

nlohmann::json CareerModeMissionManager::DumpJson() const {
    // A missing object is written as null, a present one as its position in the form [x, y, z].
    auto at = [](const engine::Transform* t) -> nlohmann::json {
        if (!t) return nullptr;
        const engine::Vector3 p = t->position();
        return {p.x, p.y, p.z};
    };
    const CareerModeMission* mission = currentMission.get();
    return {{"currentMissionIndex", currentMissionIndex},
            {"giver", at(mission ? &mission->transform() : nullptr)},
            {"startTrigger", at(GetMissionTriggerTransform())},
            {"target", at(mission ? mission->targetLocationTransform.get() : nullptr)},
            {"targetShown", mission && mission->targetLocationTransform &&
                                mission->targetLocationTransform->gameObject().activeInHierarchy()},
            {"currentMission", currentMission ? currentMission->gameObject().name() : std::string()},
            {"conversationRunning", conversationRunning_},
            {"nextSpeaker", currentDialogueType == CurrentConversationDialogue::PLAYER ? "PLAYER" : "NPC"}};
}
