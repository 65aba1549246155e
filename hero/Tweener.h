#pragma once
// The scene's tween driver: moves and turns transforms over time in the physics step. One per scene, reached
// through `Instance` (set when it wakes). Each step every tween advances by the step time and sets its
// transform to start + (target - start) * clamp01(elapsed / duration) (rotations by slerp); a tween whose
// elapsed time reached its duration calls its callback and is dropped after the pass. Several tweens may
// drive one transform. A tween whose transform was destroyed is dropped without its callback.
// The tutorial robot's driver (CustomTweener::Tweener) is this class.
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace QRV {

class Tweener : public engine::MonoBehaviour {
public:
    using OnFinish = std::function<void()>;

    struct Tween {
        engine::Ref<engine::Transform> Transform;
        float Time = 0.0f;
        float Timeout = 0.0f;
        OnFinish callback;
        bool isRotation = false;
        engine::Vector3 StartPos, TargetPos;
        engine::Quaternion StartRot, TargetRot;
    };

    static inline engine::Ref<Tweener> Instance;

    std::vector<Tween> tweens;
    std::vector<Tween> finishedTweens;

    void MoveTo(engine::Transform& trans, const engine::Vector3& targetPos, float time, OnFinish onFinish = {});
    void RotateTo(engine::Transform& trans, const engine::Quaternion& rot, float time, OnFinish onFinish = {});
    // One pass over the tweens with the given step time (the physics step calls it with its own).
    void Step(float dt);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace QRV

namespace CustomTweener {
using Tweener = QRV::Tweener;
}
