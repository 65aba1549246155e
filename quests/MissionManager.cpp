/*
 * Looks up the mission for the saved career level, runs it and routes its outcome. Awake resolves
 * the mission, StartMissionCaller starts it and stores the caller's action, and the mission's own
 * callback leads to OnMissionComplete. `isActive` guards this cycle: it blocks a second start and
 * makes a completion without a running mission do nothing.
 */
#include "quests/MissionManager.h"

#include "core/GlobalGameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/MegaMissionManager.h"
#include "quests/SemiMission.h"

const char* MissionManager::NameOf(MissionName name) {
    switch (name) {
    case MissionName::Enemies: return "Enemies";
    case MissionName::Chase: return "Chase";
    case MissionName::MissionReach: return "MissionReach";
    case MissionName::MissionCapture: return "MissionCapture";
    }
    // Reached only by a value outside the enumerators.
    return "Enemies";
}

SemiMission* MissionManager::LevelMission() const {
    const int level = engine::PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref, 0);
    // With three entries, levels 0 to 2 are valid, while -1 and 3 give null.
    if (level < 0 || level >= static_cast<int>(semiMission.size())) return nullptr;
    return semiMission[static_cast<std::size_t>(level)].get();
}

void MissionManager::Awake() {
    currentMission = LevelMission();
    if (!currentMission)
        engine::Debug::LogWarning("[quests] " + gameObject().name() + ": CurrentLevel " +
                                  std::to_string(engine::PlayerPrefs::GetInt(GlobalGameManager::kCurrentLevelPref, 0)) +
                                  " has no level mission; the slot starts nothing");
}

void MissionManager::Start() { totalSubMissions = static_cast<int>(semiMission.size()); }

void MissionManager::StartMissionCaller(std::function<void()> act) {
    if (!currentMission || isActive) return;
    StartRandomMission();
    currentAction = std::move(act);
}

void MissionManager::StartRandomMission() {
    if (!currentMission || isActive) return;
    // The level is read again, so one saved since Awake takes effect.
    currentMission = LevelMission();
    SemiMission* mission = currentMission.get();
    if (!mission) return;
    isActive = true;
    mission->StartMission([this] { CompleteMissionCaller(); }, NameOf(missionName));
}

void MissionManager::OnMissionComplete() {
    if (!isActive) return;
    currentMission = nullptr;
    isActive = false;
    if (currentAction) {
        // The copy keeps the callable alive if the handler replaces `currentAction` while it runs.
        auto act = currentAction;
        act();
    } else if (MegaMissionManager* chain = MegaMissionManager::megaMission.get()) {
        chain->EndMission();
    }
}

void MissionManager::OnMissionFail() {
    currentAction = nullptr;
    // With the flag down, a completion reported while the mission fails is ignored.
    // `currentMission` stays set, so the slot can be started again.
    isActive = false;
    if (SemiMission* mission = currentMission.get()) mission->OnMissionFail();
}

void MissionManager::PlayerPosition() {
    if (SemiMission* mission = currentMission.get()) mission->SetPlayerPosition();
}

// Compares pointers and answers -1 for a mission not in the list; null matches the first empty
// entry.
int MissionManager::indexToReturn(const SemiMission* mission) const {
    for (std::size_t i = 0; i < semiMission.size(); ++i)
        if (semiMission[i].get() == mission) return static_cast<int>(i);
    return -1;
}

int MissionManager::UniqueDraw(int min, int max, int& previous) {
    if (max - min <= 1) return previous = min;
    // Draw among the values other than the previous one, so the draw never repeats or loops.
    const bool excluded = previous >= min && previous < max;
    // For the range 0 to 5 and a previous 2, the draw is 0 to 3: 0 and 1 stay, 2 and 3 become 3
    // and 4.
    int value = engine::Random::Range(min, excluded ? max - 1 : max);
    if (excluded && value >= previous) ++value;
    return previous = value;
}
