#pragma once
// A pooled bullet that flies to a point with a trail: SetTargetPosition takes a "bullet_Trail" object from
// the pool and hangs it on the bullet; the bullet then moves at 200 units a second (scaled time) until a step
// takes it farther from the target than before (it passed the point). Then the trail is let go where it is,
// the bullet goes back to the pool and the trail hides 3 s later in unscaled time. Without a trail from the
// pool the bullet flies alone.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class BulletProjectile : public engine::MonoBehaviour {
public:
    static constexpr const char* kTrailPoolId = "bullet_Trail";
    static constexpr float kSpeed = 200.0f;
    static constexpr float kTrailLinger = 3.0f;

    engine::Ref<engine::GameObject> trail;
    engine::Vector3 targetPosition;

    void SetTargetPosition(const engine::Vector3& hitPoint);
    void Update() override;

private:
    bool flying_ = false;
    float lastDistance_ = 0.0f;
};

}  // namespace QRV
