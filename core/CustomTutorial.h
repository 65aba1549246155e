#pragma once
// A designer's hook that remembers which tutorial prompt is current. Nothing sets `runningTutorial`, so in
// practice every call goes through; the flags are kept for the scenes that carry them.
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "tutorials/MiniTutorial.h"

class CustomTutorial : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> list;
    bool runningTutorial = false;
    bool tutorialCompleted = false;
    bool tutorialStarted = false;
    engine::Ref<MiniTutorial> currentTutorial;

    void InitTutorial(MiniTutorial* miniTutorial) {
        if (!runningTutorial) currentTutorial = miniTutorial;
    }
    void StartTutorial(MiniTutorial* minitutorial, const std::function<void()>& act) {
        if (!minitutorial || runningTutorial) return;
        currentTutorial = minitutorial;
        if (act) act();
    }
    void EndTutorail() {
        if (currentTutorial) currentTutorial = nullptr;
    }
};
