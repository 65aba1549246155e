#pragma once
// A career mission giver: its name, where the hero starts in career mode, its location marker (the route's
// target), the poses of the dummy hero and the conversation camera, its start trigger, its animator and its
// conversation lines with one voice clip each. In career mode, when it starts, it hides its marker and the
// robot-to-vehicle buttons, puts the hero at the start and shows the marker at the first dialogue continue.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

class CareerModeMission : public engine::MonoBehaviour {
public:
    std::string missionName = "CITY RESCUER";
    engine::Ref<engine::Transform> playerStartingPosition;
    engine::Ref<engine::Transform> targetLocationTransform;
    engine::Ref<engine::Transform> dummyPlayerDialoguePosition;
    engine::Ref<engine::Transform> dialogueCameraPosition;
    engine::Ref<engine::GameObject> missionStartTrigger;
    engine::Ref<engine::Animator> missionGiverAnimator;
    std::vector<std::string> missionStartingDialogues;
    std::vector<std::shared_ptr<const engine::AudioClip>> narratorDialogues;

    void Start() override;
    void OnDestroy() override;
    void EnableLocation();

private:
    engine::Action<>::ListenerId continueListener_ = 0;
    bool listening_ = false;
};
