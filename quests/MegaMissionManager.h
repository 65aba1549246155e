#pragma once
// The career level-mission chain of a scene (static `megaMission`, the first manager to start): a list of
// mission slots, of which `currentMission` (the first when it wakes) runs the level's mission. The scene
// manager starts it with its completion handler; a start while one runs only updates the time stamp.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MissionManager;

class MegaMissionManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MegaMissionManager> megaMission;

    std::vector<engine::Ref<MissionManager>> missions;
    bool hasMission = false;
    engine::Ref<MissionManager> currentMission;
    std::function<void()> action;
    std::vector<std::string> objectiveStartShooting, objectiveStartCarChase, objectiveEnd;
    int missionIndex = 0;
    float missionStartedTimeStamp = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartMission(std::function<void()> act, std::optional<std::string> missionType = std::nullopt);
    void EndMission();
    void OnMissionFail();
    void SetPlayerInitialPosition();
    void RemoveEnemyFromList(engine::GameObject& enemy);
    void ClearPrevious() {}
    // A draw 0..99 mapped to 1 (51 to 80 and 91 to 99) or 0.
    int MissionNo();
    static int MissionNoFor(int draw);
};
