#pragma once
// The spline-mover package, as far as the side game uses it: a path of waypoints (`PathManager`, its child
// transforms in order) and a mover that walks its object along one in scaled time. The stand-in walks straight
// lines between the waypoints and turns the object along its way; `pathCompleted` is raised once at the end.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace spline {

class PathManager : public engine::MonoBehaviour {
public:
    // The waypoints: the object's children, in order.
    std::vector<engine::Vector3> Points() const;
};

class splineMove : public engine::MonoBehaviour {
public:
    engine::Ref<PathManager> pathContainer;
    float speed = 2.0f;  // units per second
    bool onStart = true;
    engine::Action<> pathCompleted;

    void Start() override;
    void Update() override;

    void SetPath(PathManager* path);
    void StartMove();
    void Stop() { moving_ = false; }
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void ChangeSpeed(float value) { speed = value; }
    // Walks from where the object stands onto `path`, then along it (`SetPath` starts on its first point).
    void moveToPath(PathManager* path);
    bool isPaused() const { return paused_; }
    bool isMoving() const { return moving_ && !paused_; }
    bool completed() const { return completed_; }
    int currentPoint() const { return next_; }

private:
    std::vector<engine::Vector3> points_;
    int next_ = 0;
    bool moving_ = false, paused_ = false, completed_ = false, walkOnto_ = false;
};

}  // namespace spline
