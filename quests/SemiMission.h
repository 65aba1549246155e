#pragma once
// A level mission of a career scene. Until the quest subsystem lands: the points target the scene manager takes
// when the mission registers, and the completion that runs the stored callback once.
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"

class SemiMission : public engine::MonoBehaviour {
public:
    int totalPointToCollect = 0;
    std::function<void()> completionCallback;
    bool isActive = false;

    void OnCompleteCurrentMission() {
        if (!completionCallback) {
            engine::Debug::Log("No Mission Defined");
            return;
        }
        auto callback = std::move(completionCallback);
        completionCallback = nullptr;
        isActive = false;
        callback();
    }
};
