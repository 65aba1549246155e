// Filled images show exactly their fill of the rect, from the right place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/UiGeometry.h"

namespace {

using engine::Vector2;
using engine::ui::FillMethod;
using engine::ui::ImageType;

// Adds up half the cross product of two sides for each group of three points. The absolute value
// makes the winding irrelevant, and overlapping triangles count twice, so an area equal to the
// fill amount also speaks against overlap. Area checks how much FillTriangles covers, while Covers
// checks that it is the right part.
float Area(const std::vector<Vector2>& tris) {
    float a = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 p = tris[i], q = tris[i + 1], r = tris[i + 2];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// The fill works in a unit square with y upwards, so the expected area is the same number as the
// amount.
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    float area;
    Vector2 inside;   // a point the fill covers
    Vector2 outside;  // a point it leaves out
};

// A point is in a triangle when it is on the same side of all three edges, whichever way the
// triangle winds. On an edge the value is 0 and the point counts as covered, so the outside points
// of the cases must keep clear of the fill's border.
bool Covers(const std::vector<Vector2>& tris, Vector2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(UiGeometryTest, FillsCoverTheirAmountFromTheirOrigin) {
    // The origin number depends on the method. For Horizontal 0 is left and 1 right, for Vertical
    // 0 is bottom and 1 top, and for Radial360 0 is bottom, 1 right and 2 top. Three quarters
    // anticlockwise from the right thus pass the top, the left and the bottom, and leave out the
    // lower right quarter with 0.8, 0.2.
    const FillCase cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0.3f, 0, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"horizontal from right", FillMethod::Horizontal, 0.3f, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"vertical from bottom", FillMethod::Vertical, 0.6f, 0, true, 0.6f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {"vertical from top", FillMethod::Vertical, 0.25f, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        {"radial360 quarter from top, clockwise", FillMethod::Radial360, 0.25f, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {"radial360 quarter from top, anticlockwise", FillMethod::Radial360, 0.25f, 2, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        {"radial360 half from bottom", FillMethod::Radial360, 0.5f, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial360 three quarters", FillMethod::Radial360, 0.75f, 1, false, 0.75f, {0.5f, 0.9f}, {0.8f, 0.2f}},
        {"radial90 half from bottom left", FillMethod::Radial90, 0.5f, 0, true, 0.5f, {0.3f, 0.8f}, {0.8f, 0.3f}},
        {"radial180 half from bottom", FillMethod::Radial180, 0.5f, 0, true, 0.5f, {0.2f, 0.6f}, {0.8f, 0.6f}},
    };
    for (const FillCase& c : cases) {
        const auto tris = app::FillTriangles(ImageType::Filled, c.method, c.amount, c.origin, c.clockwise);
        EXPECT_NEAR(Area(tris), c.area, 1e-4f) << c.name;
        EXPECT_TRUE(Covers(tris, c.inside)) << c.name;
        EXPECT_FALSE(Covers(tris, c.outside)) << c.name;
        // Radial fills must be cut at the square's border; the slack only allows for rounding.
        for (const Vector2& p : tris) {
            EXPECT_GE(std::min(p.x, p.y), -1e-5f) << c.name;
            EXPECT_LE(std::max(p.x, p.y), 1.0f + 1e-5f) << c.name;
        }
    }
}

TEST(UiGeometryTest, EmptyAndFullFillsAndUnfilledTypes) {
    // An empty fill must give no triangles at all, not just triangles without area.
    EXPECT_TRUE(app::FillTriangles(ImageType::Filled, FillMethod::Radial360, 0.0f, 0, true).empty());
    EXPECT_NEAR(Area(app::FillTriangles(ImageType::Filled, FillMethod::Radial360, 1.0f, 0, true)), 1.0f, 1e-5f);
    // Just short of full only a sliver is missing, and the fill must not collapse to nothing
    // there.
    EXPECT_NEAR(Area(app::FillTriangles(ImageType::Filled, FillMethod::Radial360, 0.999f, 3, true)), 0.999f, 1e-3f);
    // fillAmount only cuts Filled images.
    EXPECT_NEAR(Area(app::FillTriangles(ImageType::Simple, FillMethod::Horizontal, 0.2f, 0, true)), 1.0f, 1e-5f);
}

}  // namespace
