/*
 * Runs one mission around a stored completion callback. StartMission keeps the callback, starts
 * timers, banner and sound, spawns the enemies and registers with the scene;
 * OnCompleteCurrentMission ends the mission by calling it. A held callback is also the mark that a
 * mission is defined, so completing or restarting without one does nothing. Kills come back
 * through a hook on each spawned enemy and only earn points here: they do not complete the
 * mission.
 */
#include "quests/SemiMission.h"

#include <algorithm>

#include "city/Enemy.h"
#include "city/EnemyContainer.h"
#include "core/GlobalGameManager.h"
#include "core/LocalGameManager.h"
#include "core/ObjectiveManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "hero/PlayerManager.h"
#include "quests/DrugDealManager.h"
#include "quests/TimeScript.h"
#include "sidegame/TimeManager.h"

void SemiMission::StartMission(std::function<void()> callback, const std::string& type) {
    // Refused before anything changes, so a start without a callback leaves a running mission as
    // it was.
    if (!callback) return;
    callNextMissionOnCompletion = std::move(callback);
    hasFun = isActive = true;
    // An empty type keeps the one already set on the mission.
    if (!type.empty()) missionType = type;
    if (hasTimeLimit) {
        startTimer = true;
        if (TimeManager* timer = TimeManager::instance.get()) timer->StartTime(startTime);
        if (TimeScript* countdown = TimeScript::instance.get()) {
            countdown->ResetTime(startTime);
            countdown->gameObject().SetActive(true);
        }
    }
    if (ObjectiveManager* banner = ObjectiveManager::instance.get()) banner->StartText(missionStatement, startHeading);
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->effects) {
        SoundManager::Clip clip;
        if (missionType == "Enemies") {
            // With no start clips listed the clip stays empty and nothing is played; there is no
            // fallback to missionStart.
            if (!sound->arrayEffectObjectiveStart.empty())
                clip = sound->arrayEffectObjectiveStart[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(sound->arrayEffectObjectiveStart.size())))];
        } else {
            clip = sound->missionStart;
        }
        if (clip) sound->effects->PlayOneShot(clip);
    }
    SpawnEnemies(missionType);
    if (aiMission)
        if (DrugDealManager* props = drug.get()) props->Init();
    if (LocalGameManager* scene = LocalGameManager::instance.get()) {
        scene->TurnOnArrows(yard);
        scene->RegisterSemiMission(*this);
    }
}

// Picks evenly among the indices not used yet, with no retry loop. With count 3 and 0 and 2 used,
// only 1 is free and is returned. Once all are used the record is cleared and points repeat; a
// count of 0 gives -1.
int SemiMission::UniqueRandomInt(int count) {
    if (count <= 0) return -1;
    std::vector<int> free;
    for (int i = 0; i < count; ++i)
        if (std::find(usedValues.begin(), usedValues.end(), i) == usedValues.end()) free.push_back(i);
    if (free.empty()) {
        // Logged once per spawn round, since SpawnEnemies clears the flag.
        if (!reuseLogged_)
            engine::Debug::LogWarning("[quests] " + gameObject().name() + ": " + std::to_string(count) +
                                      " spawn points for " + std::to_string(totalEnemiesToSpawn) +
                                      " enemies; points are used again");
        reuseLogged_ = true;
        usedValues.clear();
        for (int i = 0; i < count; ++i) free.push_back(i);
    }
    const int pick = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    usedValues.push_back(pick);
    return pick;
}

void SemiMission::SpawnEnemies(const std::string& type) {
    usedValues.clear();
    reuseLogged_ = false;
    EnemyContainer* container = EnemyContainer::enemyContainer.get();
    if (!container) {
        engine::Debug::LogWarning("[quests] " + gameObject().name() + " has no enemy container to spawn from");
        return;
    }
    const int points = static_cast<int>(position.size());
    // The hook may outlive the mission, so it holds a reference and does nothing once the mission
    // is gone.
    engine::Ref<SemiMission> self = this;
    for (int i = 0; i < totalEnemiesToSpawn; ++i) {
        engine::GameObject* enemy = container->SpawnEnemy(type);
        // A failed spawn uses up no point, but is not made up for: the round simply has fewer
        // enemies.
        if (!enemy) continue;
        const int index = UniqueRandomInt(points);
        // With no points, or an empty entry in the list, the enemy stays where the container put
        // it.
        if (engine::Transform* point = index >= 0 ? position[static_cast<std::size_t>(index)].get() : nullptr)
            enemy->transform().SetPositionAndRotation(point->position(), point->rotation());
        if (auto* fighter = enemy->GetComponent<Enemy>())
            fighter->EnemyDistroyed = [self](engine::Transform& dead) {
                if (SemiMission* mission = self.get()) mission->EnemyKilled(dead);
            };
        container->AddToSpawnedEnemiesList(*enemy);
        // Activated only after it is placed and hooked, so it never runs at the wrong spot or dies
        // unreported.
        enemy->SetActive(true);
        temp.emplace_back(enemy);
    }
    // Runs after the loop, when the container's list holds the whole round.
    container->SetArrowTargets();
    if (SoundManager* sound = SoundManager::Instance())
        sound->MisssionBgSound(type == "Chase" ? sound->chaseChase : sound->enemyShooting, false);
}

void SemiMission::EnemyKilled(engine::Transform& enemy) {
    if (LocalGameManager* scene = LocalGameManager::instance.get()) scene->AddPoints(kPointsPerKill, enemy.position());
}

void SemiMission::OnCompleteCurrentMission() {
    if (!callNextMissionOnCompletion) {
        engine::Debug::Log("No Mission Defined");
        return;
    }
    if (aiMission)
        if (DrugDealManager* props = drug.get()) props->Reset();
    // Taken out of the field before it is called, so completing again from inside the callback
    // finds nothing and returns. The explicit null is needed because a moved-from std::function
    // has no guaranteed state.
    auto callback = std::move(callNextMissionOnCompletion);
    callNextMissionOnCompletion = nullptr;
    callback();
    isActive = hasFun = false;
    engine::Debug::Log("Mission End Objective");
    if (ObjectiveManager* banner = ObjectiveManager::instance.get()) banner->StartText(missionEndStatement, endHeading);
}

void SemiMission::SetPlayerPosition() {
    // The manager assigned to the mission wins; the shared instance is used only when none is set.
    PlayerManager* players = playerManager ? playerManager.get() : PlayerManager::instance.get();
    engine::GameObject* robot = players ? players->robot.get() : nullptr;
    if (robot && playerPosition)
        robot->transform().SetPositionAndRotation(playerPosition->position(), playerPosition->rotation());
}

// Restarts the mission with its own callback and type, so timers, banner and spawning run again.
// After completion or OnMissionFail the callback is empty and nothing happens.
void SemiMission::WatchVideo() {
    if (!callNextMissionOnCompletion) return;
    auto callback = callNextMissionOnCompletion;
    StartMission(std::move(callback), missionType);
}

// A failure here means another try: the callback is kept and the restart is queued with no delay.
// OnMissionFail is the one that gives the mission up.
void SemiMission::Fail() {
    if (isActive) engine::Debug::Log("Fail");
    Invoke("WatchVideo", 0.0f, [this] { WatchVideo(); });
}

void SemiMission::OnMissionFail() {
    callNextMissionOnCompletion = nullptr;
    isActive = hasFun = false;
}

void SemiMission::Update() {
    if (!isActive) return;
    const GlobalGameManager* global = GlobalGameManager::Instance();
    // The keys work only in testing mode: K completes the mission, Z restarts it, and K wins if
    // both go down in one frame.
    if (!global || !global->testing) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) OnCompleteCurrentMission();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Z)) WatchVideo();
}
