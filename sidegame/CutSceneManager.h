#pragma once
// Plays the level's timeline cut-scene: every timeline of `timelines/<mode>/<level>/` (the assets' folder of
// the module's "Timeline/<mode>/<level>/"). A scene object, found by `Instance()`.
//
// Choices recorded here:
// - The timelines load when the manager wakes, so the level manager's start already sees them.
// - `hasTimeline()` lets the level manager start the level when the folder is missing or empty.
#include <memory>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class PlayableDirector;
class TimelineAsset;
}  // namespace engine

class CutSceneManager : public SingletonBase<CutSceneManager> {
public:
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::GameObject>> Cameras;
    std::vector<std::shared_ptr<const engine::TimelineAsset>> playableAssets;

    void Awake() override;
    void PlayCutSceneForLevel(int cutSceneNo);
    void PlayCutSceneForLevel(std::shared_ptr<const engine::TimelineAsset> assest);
    void StopAllCutScenes();
    bool hasTimeline() const { return !playableAssets.empty(); }
};
