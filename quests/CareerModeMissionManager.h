#pragma once
// The career missions (static `instance`, the first that wakes): the givers indexed like the career quests,
// the conversation screen, and the conversation itself. In career mode, once the weapon-equip quest is done,
// only the selected level's giver is shown; walking into its start trigger plays the conversation, during
// which the career quest is started. In the open world a giver's mission is started by index
// (`StartMissionByIndex`) and the same conversation plays with the dummy hero and camera attached to the
// giver's poses.
//
// Choices recorded here:
// - A line without a voice clip stays 2 s, then the usual 0.2 s.
// - The quest is started before the hero is hidden: starting it puts the hero back on foot and shows him.
// - `selectedLevelIndex` and the indices passed in are checked against `missions`: one outside them names no
//   mission (one log line).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionUI.h"
#include "quests/CurrentConversationDialogue.h"

class MissionStartTrigger;

class CareerModeMissionManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CareerModeMissionManager> instance;
    static constexpr float kLineGap = 0.2f;
    static constexpr float kLineWithoutClip = 2.0f;
    static constexpr float kCloseWait = 1.0f;

    CareerModeMissionUI missionUI;
    std::vector<engine::Ref<CareerModeMission>> missions;
    int currentMissionIndex = 0;
    engine::Ref<CareerModeMission> currentMission;
    CurrentConversationDialogue currentDialogueType = CurrentConversationDialogue::PLAYER;
    bool cutsceneCareerMode = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void StartMissionByIndex(int index);
    void SkipConversationScene();
    void ChangeRobotPosToQuestGiverLocation();
    void EnableCurrentMission();
    void EnableMissionUI(MissionStartTrigger* trigger);
    void SkipCareerModeCutsceneBool(bool value) { cutsceneCareerMode = value; }
    CareerModeMission* GetCurrentMission() const { return currentMission.get(); }
    engine::Transform* GetMissionTriggerTransform() const;
    bool conversationRunning() const { return conversationRunning_; }

private:
    engine::Coroutine Conversation(bool careerForm);
    CareerModeMission* MissionAt(int index) const;
    void SelectMission(int index);
    void ShowConversationViews(bool show);
    void CloseScreen();
    nlohmann::json DumpJson() const;

    engine::CoroutineHandle conversation_;
    bool conversationRunning_ = false;
    std::vector<engine::Subscription> subscriptions_;
    engine::DumpSection dump_{"missions", [this] { return DumpJson(); }};
};
