#pragma once
// The rope line from the hero's hand. A shot extends the line (the material's "_Progress" reveals it along
// its length over increasingTime), then straightens its coil over straighteningTime; an attached rope then
// stays a straight line from the hand to its target, a failed shot retracts. Decrease() retracts an attached
// rope over dragDecreasingTime and then hides it. Every frame the rope object sits at the hook and faces its
// target; the line's points are in the rope object's local space.
// Choices: a moving target that is destroyed leaves the end where it was last seen; a rope without a hook
// stays where its object is. The tutorial robot's rope (the global `Rope`) is this class.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/RopePointsMaker.h"

namespace engine {
class AudioSource;
}

namespace QRV {

class Rope : public engine::MonoBehaviour {
public:
    enum class State { disabled = 0, increasing = 1, straightening = 2, decreasing = 3, dragDecreasing = 4, fail = 5 };

    static constexpr const char* kProgress = "_Progress";

    engine::Vector3 zeroVector{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> HookPlaceholder;
    State state = State::disabled;
    float StartDelay = 0.0f;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    float startTime = 0.0f;
    bool failShoot = false;
    engine::Vector3 staticTarget;
    engine::Ref<engine::Transform> movingTarget;
    engine::Vector3 offset;
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::LineRenderer> lr;
    std::unique_ptr<RopePointsMaker> maker;
    float t = 0.0f;

    engine::Vector3 target() const;
    bool RopeEnabled() const;

    void ShootTarget(const engine::Vector3& targetPoint, float incTime, float strTime, bool useDelay = false);
    void ShootMovingTarget(engine::Transform& targetTransform, const engine::Vector3& targetOffset, float incTime,
                           float strTime, bool useDelay = false);
    void ShootFail(const engine::Vector3& direction, float maxDistance, float incTime, float strTime,
                   bool useDelay = false);
    void Disable();
    void Decrease();
    void ResetBeforeShooting();
    void SetRopeExpandProgress(float n);
    // Plays the rope's sound, when it has one.
    void PlaySound();

    void Start() override;
    void Update() override;

private:
    void EnsureParts();
    void PlaceAtHook();
    void Launch(float incTime, float strTime);
    void SetLineVisible(bool visible);

    engine::Vector3 lastTarget_;
};

}  // namespace QRV

using Rope = QRV::Rope;
