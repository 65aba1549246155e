/*
 * Starts a mission slot with a completion callback and passes the result on to the handler it was
 * given. Awake picks the first slot, an untyped StartMission runs it and keeps the handler in
 * `action`, and the slot's callback comes back through EndMission. OnMissionFail drops the handler
 * before it tells the slots, so a failure runs no completion handler.
 */
#include "quests/MegaMissionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "quests/MissionManager.h"
#include "quests/SemiMission.h"

void MegaMissionManager::Awake() {
    currentMission = missions.empty() ? nullptr : missions.front();
    missionIndex = 0;
}

void MegaMissionManager::Start() {
    // A manager that starts later leaves a live reference alone, and OnDestroy clears it only when
    // it points to itself.
    if (!megaMission) megaMission = this;
}

void MegaMissionManager::OnDestroy() {
    if (megaMission.get() == this) megaMission = nullptr;
}

void MegaMissionManager::StartMission(std::function<void()> act, std::optional<std::string> missionType) {
    if (missionType) {
        MissionManager* slot = nullptr;
        // Slots are matched by type name; an unknown name falls back to the first slot.
        for (const auto& m : missions)
            if (m && *missionType == MissionManager::NameOf(m->missionName)) {
                slot = m.get();
                break;
            }
        if (!slot && !missions.empty()) slot = missions.front().get();
        if (slot) slot->StartMissionCaller([this] { EndMission(); });
    } else if (missions.empty() || hasMission) {
        engine::Debug::Log("Already has a  mission");
    } else {
        if (MissionManager* slot = currentMission.get()) slot->StartMissionCaller([this] { EndMission(); });
        action = std::move(act);
        hasMission = true;
    }
    missionStartedTimeStamp = engine::Time::realtimeSinceStartup();
}

void MegaMissionManager::EndMission() {
    // The state is cleared first, so the handler already sees no running mission.
    currentMission = nullptr;
    hasMission = false;
    if (action) action();
    engine::Debug::Log("Mission Completed");
}

void MegaMissionManager::OnMissionFail() {
    action = nullptr;
    hasMission = false;
    for (const auto& m : missions)
        if (m) m->OnMissionFail();
}

void MegaMissionManager::SetPlayerInitialPosition() {
    if (MissionManager* slot = currentMission.get()) slot->PlayerPosition();
}

void MegaMissionManager::RemoveEnemyFromList(engine::GameObject& enemy) {
    MissionManager* slot = currentMission.get();
    SemiMission* mission = slot ? slot->currentMission.get() : nullptr;
    if (!mission) return;
    // Matches by object address; an enemy that is not listed changes nothing.
    std::erase_if(mission->temp, [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &enemy; });
}

// 39 of the 100 draws give 1: 50 gives 0, 51 gives 1, 85 gives 0.
int MegaMissionManager::MissionNoFor(int draw) { return (draw >= 51 && draw <= 80) || draw >= 91 ? 1 : 0; }

int MegaMissionManager::MissionNo() { return MissionNoFor(engine::Random::Range(0, 100)); }
