#pragma once
// A ribbon left behind a moving object: while emitting, a point is dropped each time the transform has moved
// minVertexDistance from the last one; each point lives `time` seconds (scaled time), then falls off.
// Points age in the engine's Animation phase, after Update moved the object.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;
    // Destroys the object once the trail has no points left and the object is not moving.
    bool autodestruct = false;

    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }
    // Adds a point at the transform now, whatever the distance.
    void AddPosition(const Vector3& position) { points_.push_back({position, 0.0f}); }

    Bounds bounds() const override;
    void Tick(float deltaTime);

private:
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
