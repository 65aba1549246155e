#pragma once
// The persistent secret-mode timer, reached through the static `instance`. It counts the play time before the
// zombie mode unlocks in scaled time (a pause holds it), publishes the remaining time every frame through
// `calculatingTimeEvent`, and after a quest that ended while the mode was waiting counts a short second stretch
// before the hand-off panel. It survives scene loads; only a new start of the game resets it.
//
// Choices recorded here:
// - With the zombie mode switched off the object is destroyed at the end of its first frame and never becomes
//   `instance`, so callers see no timer at all.
// - A later copy removes its own component and leaves the first timer counting.
// - "Reserved for after the career" (the tuning flag) is read each frame; without a global game manager the
//   mode is not reserved.
#include <memory>
#include <string>

#include "core/GameModes.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "sidegame/TimeClass.h"

class TimeManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TimeManager> instance;
    // CalculatingTime(time, isCalculatingTime): every counted frame with true, once at the end with false.
    static inline engine::Event<const TimeClass&, bool> calculatingTimeEvent;
    static inline engine::Event<> DisablePlayButtonsEvent;

    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> takingToSecretModeDialogue;
    engine::Ref<engine::GameObject> secretModeAfterQuestDialogue;

    float time_ = 0.0f;
    float timerToStartModeAfterQuestComplete = 7.0f;
    CurrentMode previousMode = CurrentMode::OPENWORLD;
    TimeClass timeClass;
    bool startTimeCalculation = false;
    bool timeUp = false;
    bool isQuestInProgress = false;
    bool isSecretModeAvailable = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void QuestStarted() { isQuestInProgress = true; }
    void QuestComplete();
    bool IsQuestInProgress() const { return isQuestInProgress; }
    bool isTimeUp() const { return timeUp; }
    void StartTimer(bool start) { startTimeCalculation = start; }
    void StartTime(float t) { time_ = t; }
    void Reset(float t) { time_ = t; }

    // The zombie mode waits for the end of the career (tuning flag); false without a global game manager.
    static bool ReservedForCareer();

private:
    // "secretMode" in the state dump: the count and the flags of the kept timer.
    std::unique_ptr<engine::DumpSection> dump_;
};
