#pragma once
// Developer lines (rays, path lines, wire spheres) drawn in the current frame. Only the editor (a debug build)
// collects them; lines from an earlier frame are dropped when the first line of a new frame arrives.
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/DebugLines.h"

namespace engine {

class DebugDraw {
public:
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
        if (!Application::isEditor) return;
        Fresh().push_back({from, to, color});
    }
    static void DrawRay(const Vector3& from, const Vector3& direction, const Color& color) {
        DrawLine(from, from + direction, color);
    }
    // Three rings of 12 segments round the centre.
    static void DrawWireSphere(const Vector3& center, float radius, const Color& color) {
        constexpr int kSegments = 12;
        constexpr float kStep = 6.2831853f / kSegments;
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < kSegments; ++i) {
                DrawLine(center + Ring(axis, i * kStep) * radius, center + Ring(axis, (i + 1) * kStep) * radius, color);
            }
    }
    // The lines drawn this frame.
    static const DebugLineList& Lines() {
        if (stamp_ != Time::frameCount()) {
            lines_.clear();
            stamp_ = Time::frameCount();
        }
        return lines_;
    }
    static void Clear() { lines_.clear(); }

private:
    static Vector3 Ring(int axis, float a) {
        const float c = Mathf::Cos(a), s = Mathf::Sin(a);
        if (axis == 0) return {0.0f, c, s};
        if (axis == 1) return {c, 0.0f, s};
        return {c, s, 0.0f};
    }
    static DebugLineList& Fresh() {
        Lines();
        return lines_;
    }
    static inline DebugLineList lines_;
    static inline int stamp_ = -1;
};

}  // namespace engine
