#pragma once
// A polyline the window draws as a camera-facing strip: points (world or local space), width and colour
// from start to end. A material with a "_Progress" float (0 to 1) shows only that fraction of the line's length.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the old points and adds zeros; shrinking drops the tail.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or answer zero (get), with a log line.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, whatever useWorldSpace says.
    std::vector<Vector3> WorldPositions() const;
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

    // Drops points while the line stays within `tolerance` of the original (Douglas-Peucker); the ends stay.
    void Simplify(float tolerance);

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

// The points of a polyline kept by Douglas-Peucker within `tolerance`; the ends always stay.
std::vector<Vector3> SimplifyLine(const std::vector<Vector3>& points, float tolerance);

// The first `fraction` (clamped to 0..1) of a polyline's length; the last point is cut where that length ends.
std::vector<Vector3> LinePrefix(const std::vector<Vector3>& points, float fraction);

}  // namespace engine
