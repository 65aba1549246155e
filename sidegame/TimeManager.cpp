/*
 * Counts down to the secret mode and reports to its subscribers. Awake keeps one instance alive
 * across scenes, Start sets the first count, and Update raises calculatingTimeEvent with true
 * while counting and once with false at the end. After that QuestComplete can start another count,
 * provided the mode has not been played.
 */
#include "sidegame/TimeManager.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/TQConstants.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

bool TimeManager::ReservedForCareer() {
    return Singleton<GlobalGameManager>::Instance() && HelperFunctionsTQ::LoadSecretModeAfterCareerMode();
}

void TimeManager::Awake() {
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    if (global && global->disableZombieMode) {
        engine::Destroy(&gameObject());
        return;
    }
    if (instance && instance.get() != this) {
        // Removes just this duplicate component, whereas the disabled mode above removes the whole
        // object.
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // The section captures this and is owned by the manager, so it goes when the manager goes.
    dump_ = std::make_unique<engine::DumpSection>("secretMode", [this] {
        const GlobalGameManager* state = Singleton<GlobalGameManager>::Instance();
        return nlohmann::json{{"time", time_},
                              {"minutes", timeClass.minutes},
                              {"seconds", timeClass.seconds},
                              {"counting", startTimeCalculation},
                              {"timeUp", timeUp},
                              {"questInProgress", isQuestInProgress},
                              {"available", isSecretModeAvailable},
                              {"previousMode", static_cast<int>(previousMode)},
                              {"currentGameMode", state ? static_cast<int>(state->currentGameMode) : -1}};
    });
}

void TimeManager::Start() {
    if (instance.get() != this) return;
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    // Without a game manager the length comes from the default in JsonGameData.
    time_ = global ? global->m_JsonData.timeBeforeUnlockingSecretMode : JsonGameData{}.timeBeforeUnlockingSecretMode;
    startTimeCalculation = !ReservedForCareer();
}

void TimeManager::Update() {
    if (instance.get() != this || !startTimeCalculation || timeUp || ReservedForCareer()) return;
    // Tested before the subtraction, so the end is reported one frame late: a step from 0.01 to
    // -0.006 still raises true with 00:00, and the next frame raises false.
    if (time_ <= 0.0f) {
        // Set before the event, so listeners already see the mode as available, though timeUp is
        // still false.
        isSecretModeAvailable = true;
        const TimeClass last = timeClass;
        if (calculatingTimeEvent.HasSubscribers()) calculatingTimeEvent.Raise(last, false);
        time_ = 0.0f;
        timeClass = TimeClass{};
        timeUp = true;
        engine::Debug::Log("[sidegame] secret mode available");
        return;
    }
    time_ -= engine::Time::deltaTime();
    timeClass = TimeClass::FromSeconds(time_);
    if (calculatingTimeEvent.HasSubscribers()) calculatingTimeEvent.Raise(timeClass, true);
}

void TimeManager::QuestComplete() {
    isQuestInProgress = false;
    // A quest that finishes while the first count is still running leaves that count alone.
    if (!isSecretModeAvailable || engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) != 0 || !timeUp ||
        ReservedForCareer())
        return;
    // Update returns early while timeUp is set, so it must be cleared for the new count to run.
    timeUp = false;
    time_ = timerToStartModeAfterQuestComplete;
    if (DisablePlayButtonsEvent.HasSubscribers()) DisablePlayButtonsEvent.Raise();
    startTimeCalculation = true;
}
