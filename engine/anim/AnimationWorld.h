#pragma once
// Per-run state of the animation module: the live animators, legacy clip players and directors, and the
// controller and timeline caches. Animators and clip players advance in FramePhase::Animation (state
// machines, then OnAnimatorMove, then OnAnimatorIK, object by object); directors in FramePhase::Timeline.
// Objects that are inactive or disabled do not advance.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameList.h"

namespace engine {

class Animator;
class Animation;
class AnimatorController;
class PlayableDirector;
class TimelineAsset;

class AnimationWorld : public EngineService {
public:
    explicit AnimationWorld(Engine& engine);
    ~AnimationWorld() override;

    // The running engine's world, created on first use.
    static AnimationWorld& Get();
    // Null when no engine runs or the world was never made (destructors use it).
    static AnimationWorld* Find();

    // Animators that are enabled on active objects (each keeps itself listed).
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation) { animations_.push_back(&animation); }
    void Remove(Animation& animation);
    void Add(PlayableDirector& director) { directors_.push_back(&director); }
    void Remove(PlayableDirector& director);

    std::shared_ptr<const AnimatorController> CachedController(const std::string& name) const;
    void StoreController(const std::string& name, std::shared_ptr<const AnimatorController> controller);
    std::shared_ptr<const TimelineAsset> CachedTimeline(const std::string& name) const;
    void StoreTimeline(const std::string& name, std::shared_ptr<const TimelineAsset> timeline);

private:
    void TickAnimation();
    void TickTimelines();

    Engine& engine_;
    Engine::HookId animationHook_ = 0;
    Engine::HookId timelineHook_ = 0;
    FrameList<Animator> animators_;
    std::vector<Animation*> animations_;
    std::vector<PlayableDirector*> directors_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::unordered_map<std::string, std::shared_ptr<const TimelineAsset>> timelines_;
};

}  // namespace engine
