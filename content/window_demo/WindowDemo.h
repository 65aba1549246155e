#pragma once
// The scene the window is checked by eye with: ground, boxes, lights, fog, a line, a trail and a fountain of
// particles; a title, a hint line, a radial fill and a Reset button on a canvas; and a capsule the player moves
// with the movement axes and turns by dragging the mouse (or the game pad's look stick).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace content {

class DemoPlayer : public engine::MonoBehaviour {
public:
    float speed = 5.0f;
    float turnPerAxisUnit = 4.0f;  // degrees per unit of "Mouse X" (0.1 per pixel: 0.4 degrees per pixel)
    float jumpSpeed = 5.0f;
    float arenaHalfSize = 18.0f;
    engine::Vector3 startPosition{0.0f, 1.0f, -4.0f};

    void Start() override;
    void Update() override;
    void ResetPose();
    float yaw() const { return yaw_; }

private:
    float yaw_ = 0.0f;
    float height_ = 0.0f;
    float verticalSpeed_ = 0.0f;
    bool dragging_ = false;
};

class DemoFollowCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    float distance = 7.0f;
    float height = 3.5f;
    void LateUpdate() override;
};

}  // namespace content
