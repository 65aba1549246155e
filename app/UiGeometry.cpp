/*
 * Cuts the unit square down to the part a fill amount leaves visible, as a triangle list.
 * FillTriangles settles the whole and empty cases first, then returns a rectangle for straight
 * fills or picks a pivot, start angle and signed sweep for Radial. Radial builds a fan whose outer
 * points come from Exit and from the corners passed on the way.
 */
#include "app/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::Vector2;
using engine::ui::FillMethod;

constexpr float kPi = 3.14159265358979f;

std::vector<Vector2> Rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
}

// Where a ray from `p` (inside or on the unit square) along `d` leaves the square.
Vector2 Exit(Vector2 p, Vector2 d) {
    float t = 1e9f;
    // Components near zero are ignored: sin(kPi) comes out as about -9e-8 in float, and from a
    // pivot on the bottom edge it would give t = 0 and collapse the ray onto the pivot.
    if (d.x > 1e-7f) t = std::min(t, (1.0f - p.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -p.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1.0f - p.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -p.y / d.y);
    return {p.x + d.x * t, p.y + d.y * t};
}

// A fan around `pivot` from angle `start` sweeping `sweep` radians (negative clockwise).
std::vector<Vector2> Radial(Vector2 pivot, float start, float sweep) {
    auto dir = [](float a) { return Vector2(std::cos(a), std::sin(a)); };
    const float sign = sweep < 0.0f ? -1.0f : 1.0f;
    const float span = std::fabs(sweep);
    // Boundary points: the start and end rays, and every corner the sweep passes, in sweep order.
    std::vector<std::pair<float, Vector2>> rim;
    rim.push_back({0.0f, Exit(pivot, dir(start))});
    for (const Vector2 c : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 off(c.x - pivot.x, c.y - pivot.y);
        // A pivot that is itself a corner has no direction to that corner.
        if (off.x * off.x + off.y * off.y < 1e-10f) continue;
        // The angle travelled from the start in the sweep's direction, wrapped to less than a full
        // turn. Corners lying on either end ray are left out below, since Exit already gives those
        // points.
        float a = (std::atan2(off.y, off.x) - start) * sign;
        a = std::fmod(a, 2.0f * kPi);
        if (a < 0.0f) a += 2.0f * kPi;
        if (a > 1e-5f && a < span - 1e-5f) rim.push_back({a, c});
    }
    rim.push_back({span, Exit(pivot, dir(start + sweep))});
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> out;
    // Half a clockwise Radial360 from the bottom has the rim (0.5,0), (0,0), (0,1), (0.5,1), hence
    // three triangles. Their winding flips with the sweep, so they need culling off.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {pivot, rim[i].second, rim[i + 1].second});
    return out;
}

}  // namespace

std::vector<Vector2> FillTriangles(engine::ui::ImageType type, FillMethod method, float amount, int origin,
                                   bool clockwise) {
    if (type != engine::ui::ImageType::Filled || amount >= 1.0f) return Rect(0, 0, 1, 1);
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    origin = std::clamp(origin, 0, 3);
    const float turn = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Horizontal:
            // An origin other than 1 fills from the left.
            return origin == 1 ? Rect(1.0f - amount, 0, 1, 1) : Rect(0, 0, amount, 1);
        case FillMethod::Vertical:
            return origin == 1 ? Rect(0, 1.0f - amount, 1, 1) : Rect(0, 0, 1, amount);
        case FillMethod::Radial90: {
            const Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Clockwise starts along the edge that leads clockwise from the corner.
            const float cw = kPi / 2.0f - static_cast<float>(origin) * kPi / 2.0f;
            const float start = clockwise ? cw : cw - kPi / 2.0f;
            return Radial(pivots[origin], start, turn * amount * kPi / 2.0f);
        }
        case FillMethod::Radial180: {
            const Vector2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float cw = kPi - static_cast<float>(origin) * kPi / 2.0f;
            const float start = clockwise ? cw : cw - kPi;
            return Radial(pivots[origin], start, turn * amount * kPi);
        }
        case FillMethod::Radial360: {
            const float start = -kPi / 2.0f + static_cast<float>(origin) * kPi / 2.0f;
            return Radial({0.5f, 0.5f}, start, turn * amount * 2.0f * kPi);
        }
    }
    return Rect(0, 0, 1, 1);
}

}  // namespace app
