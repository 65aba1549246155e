/*
 * Walks an object along the child positions of a path object in straight lines. Starting copies
 * the waypoints, so children moved later change nothing until the next start. Each Update then
 * spends that frame's distance on the copy, and running out of points ends the walk.
 */
#include "platform/spline/SplineMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace spline {

std::vector<engine::Vector3> PathManager::Points() const {
    std::vector<engine::Vector3> points;
    for (engine::Transform* child : transform().children()) points.push_back(child->position());
    return points;
}

void splineMove::Start() {
    if (onStart && pathContainer && !moving_) StartMove();
}

void splineMove::SetPath(PathManager* path) {
    pathContainer = path;
    StartMove();
}

// An empty or missing path leaves the mover idle and raises no completion event. Leaving next_ at
// 0 is what makes a walk-on start head for the first point.
void splineMove::StartMove() {
    points_ = pathContainer ? pathContainer->Points() : std::vector<engine::Vector3>{};
    next_ = 0;
    completed_ = false;
    moving_ = !points_.empty();
    if (moving_ && !walkOnto_) {
        transform().SetPosition(points_.front());
        if (points_.size() > 1) transform().LookAt(points_[1]);
        next_ = 1;
    }
    walkOnto_ = false;
}

void splineMove::moveToPath(PathManager* path) {
    walkOnto_ = true;
    SetPath(path);
}

void splineMove::Update() {
    if (!moving_ || paused_) return;
    float step = speed * engine::Time::deltaTime();
    // One frame may pass several waypoints: with a step of 3 and the next point 1 away, 2 units
    // carry on toward the point after it.
    while (step > 0.0f && next_ < static_cast<int>(points_.size())) {
        const engine::Vector3 here = transform().position();
        const engine::Vector3 to = points_[static_cast<std::size_t>(next_)] - here;
        const float distance = to.magnitude();
        if (distance <= step) {
            transform().SetPosition(points_[static_cast<std::size_t>(next_)]);
            step -= distance;
            ++next_;
            continue;
        }
        const engine::Vector3 dir = to / distance;
        transform().SetPosition(here + dir * step);
        transform().LookAt(here + engine::Vector3(dir.x, 0.0f, dir.z) * 10.0f);
        step = 0.0f;
    }
    if (next_ >= static_cast<int>(points_.size())) {
        // The flags settle before the event, so a handler may start another path.
        moving_ = false;
        completed_ = true;
        pathCompleted.Invoke();
    }
}

}  // namespace spline
