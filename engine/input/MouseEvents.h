#pragma once
// Presses and drags of the pointer routed to the collider under it: `OnMouseDown` on the behaviours of the
// collider's object that are `PointerHandler`s in the frame the pointer goes down, then `OnMouseDrag` on them
// every frame it stays down, wherever it moves, until it is released (or the object goes).
//
// The press casts a ray through the pointer from each enabled camera whose screen rectangle holds the point,
// highest depth first; the first camera that hits a collider takes the press. The ray sees the layers the
// camera draws but "Ignore Raycast", and trigger colliders only while `Physics::queriesHitTriggers` is on.
// The first finger stands for the mouse, as on a phone.
//
// Choices recorded here: the messages go to the hit collider's own object (not to its rigid body's); only
// active and enabled behaviours get them; the routing runs in the Input phase after the UI's, and does not
// look at whether the pointer is over UI (the behaviours that care ask). The routing starts with the first
// camera of the run, as nothing can be under a pointer with no camera.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputService.h"
#include "engine/math/Vector2.h"

namespace engine {

class MouseEvents : public EngineService {
public:
    explicit MouseEvents(Engine& engine);
    ~MouseEvents() override;

    // The object the held press went to; null while the pointer is up or the press hit nothing.
    GameObject* pressed() const { return pressed_.get(); }
    // The object whose collider is under the screen point, as a press there would find it.
    static GameObject* ObjectUnder(const Vector2& screen);

private:
    void Route();
    Engine& engine_;
    InputService::StageId stage_ = 0;
    Ref<GameObject> pressed_;
    bool down_ = false;
};

}  // namespace engine
