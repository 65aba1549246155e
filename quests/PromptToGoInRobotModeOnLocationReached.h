#pragma once
// At a quest location: tells the quest package at once that the mission can start ("Start:Mission") when the
// hero stands on his feet, or first asks the player to get off the car or bike or to land, with a heading, a
// spoken line and a pulsing button. The mission starts 2 s after the hero is on foot (`SwitchedToRobot`,
// called by the transform buttons' `FlyingToRobotTransformButton`).
//
// Choice recorded here: "at once" is at the end of the frame that reported the location, once the quest package
// has moved on to the step that waits for "Start:Mission".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "core/PlayerKind.h"

namespace engine {
class AudioClip;
}

class PromptToGoInRobotModeOnLocationReached : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static inline engine::Event<> BikeDialogueEnableEvent;
    static constexpr float kWaitBeforeClip = 1.2f;
    static constexpr float kWaitBeforeMission = 2.0f;

    Clip getOffCarClip, getOffBikeClip, transformToRobotClip;
    bool isCareerMode = false;
    bool keepCheckForRobotTransformation = false;

    void OnEnable() override;
    void OnDisable() override;

    void UpdatePrompt();
    void SwitchedToRobot();

private:
    void Dialogue(const std::string& text) const;
    void EnableHeading(const std::string& text) const;
    void StartClipSequence(Clip clip);
    engine::Coroutine ClipSequence(Clip clip);
    static void StartMission();
    void StartMissionNow();
    engine::Coroutine StartMissionAtEndOfFrame();

    std::vector<engine::Subscription> subscriptions_;
    engine::CoroutineHandle sequence_;
};
