#pragma once
// A mission slot of the level-mission chain: it runs the `SemiMission` of the current career level
// ("CurrentLevel" indexes `semiMission`) and reports its completion to the caller's action, or to the chain.
// Choice: a "CurrentLevel" outside `semiMission` leaves the slot without a mission (with a log line), and
// starting it then does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class SemiMission;

class MissionManager : public engine::MonoBehaviour {
public:
    enum class MissionName { Enemies = 0, Chase = 1, MissionReach = 2, MissionCapture = 3 };

    std::vector<engine::Ref<SemiMission>> semiMission;
    std::vector<engine::Ref<SemiMission>> portMission;
    bool isActive = false;
    engine::Ref<SemiMission> currentMission;
    int currentIndex = 0;
    int totalSubMissions = 0;
    std::function<void()> currentAction;
    MissionName missionName = MissionName::Enemies;
    int previousCity = -1, previousPort = -1, startingMission = -1;
    std::vector<int> usedValues;

    void Awake() override;
    void Start() override;

    void StartMissionCaller(std::function<void()> act);
    void StartRandomMission();
    void CompleteMissionCaller() { OnMissionComplete(); }
    void OnMissionComplete();
    void OnMissionFail();
    void PlayerPosition();
    // A whole number in [min, max) other than the previous draw; a range of one value answers that value.
    int UniqueRandomInt(int min, int max) { return UniqueDraw(min, max, previousCity); }
    int UniqueRandomIntPort(int min, int max) { return UniqueDraw(min, max, previousPort); }
    int indexToReturn(const SemiMission* mission) const;
    static int ChoseBetween(int value) { return value == 0 ? 1 : 0; }
    static const char* NameOf(MissionName name);

private:
    static int UniqueDraw(int min, int max, int& previous);
    SemiMission* LevelMission() const;
};
