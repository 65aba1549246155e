#pragma once
// One step of the tutorial scene: what it shows, which objects it switches on while it runs, where it puts
// the player and what it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct TutorialDataHolder {
    std::string heading = "CAMERA";
    std::string tutText = "SWIPE TO MOVE CAMERA";
    bool isComplete = false;
    bool changePositionOfPlayerObject = false;
    std::vector<engine::Ref<engine::GameObject>> obj;
    engine::Ref<engine::Transform> characterPosition;
    bool invokeEvent = false;
    engine::Action<> eventToInvoke;
    std::shared_ptr<const engine::AudioClip> narratorAudioClip;
};
