#pragma once
// The career level-mission chain. Until the quest subsystem lands: the static `megaMission` (set by the first
// manager to start) and `StartMission`, which stores the callback, marks a mission running and records the
// real time of the call; a second start while one runs logs and starts nothing.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

class MegaMissionManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MegaMissionManager> megaMission;

    std::function<void()> onMissionComplete;
    bool missionRunning = false;
    float missionStartTime = 0.0f;
    std::optional<std::string> lastMissionType;
    // The enemies of the current mission still standing.
    std::vector<engine::Ref<engine::GameObject>> currentMissionEnemies;

    void Start() override {
        if (!megaMission) megaMission = this;
    }

    void StartMission(std::function<void()> callback, std::optional<std::string> missionType = std::nullopt) {
        missionStartTime = engine::Time::realtimeSinceStartup();
        if (missionType) {
            lastMissionType = std::move(missionType);
            return;
        }
        if (missionRunning) {
            engine::Debug::Log("Already has a  mission");
            return;
        }
        onMissionComplete = std::move(callback);
        missionRunning = true;
    }

    void RemoveEnemyFromList(engine::GameObject& enemy) {
        std::erase_if(currentMissionEnemies, [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &enemy; });
    }
};
