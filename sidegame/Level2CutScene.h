#pragma once
// An in-level cut-scene: `delay` s after its object is shown it takes the view from the rifle rig (gun, scope and
// gun camera hidden, the cut-scene camera on, the timeline played), and `timeOfcutscene` s after the showing it
// gives the view back. Both are timed from the showing, so an end set before the start still runs both, once.
// Its timeline reaches `AlertAll` by name. The state dump's "missionCutScene" section gives its starts and ends
// and what each of its gunmen has done.
#include <memory>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class PlayableDirector;
class Transform;
}  // namespace engine
class Mission2EnemyBehaviour;

class Level2CutScene : public engine::MonoBehaviour {
public:
    int delay = 0;
    float timeOfcutscene = 0.0f;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::PlayableDirector> directior;
    engine::Ref<engine::GameObject> inputController, gamePlay, cutScene;
    engine::Ref<engine::Transform> cameraRotation;
    bool changePlayerPosition = false;
    engine::Ref<engine::Transform> playerPosition;
    bool turnthisOff = false;
    std::vector<engine::Ref<engine::GameObject>> extraStuffToTurnOn;
    std::vector<engine::Ref<Mission2EnemyBehaviour>> enemyBehaviour;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void StartDelay();
    void OnCompleteCutScene();
    void AlertAll();

    int starts() const { return starts_; }
    int ends() const { return ends_; }

private:
    int starts_ = 0, ends_ = 0;
    std::unique_ptr<engine::DumpSection> dump_;
};
