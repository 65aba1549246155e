#pragma once
// The part of a UI image that shows for its fill amount, as triangles in the unit square of the image
// (0,0 bottom left, 1,1 top right); the caller maps them onto the image's corners, which also gives the uvs.
//
// Filled images cut the square: horizontal and vertical fills from their origin edge; radial fills sweep
// from a start direction around a pivot — Radial90 around the origin corner (0 bottom left, 1 top left,
// 2 top right, 3 bottom right), Radial180 around the middle of the origin edge (0 bottom, 1 left, 2 top,
// 3 right) and Radial360 around the centre starting towards the origin side (0 bottom, 1 right, 2 top, 3 left).
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace app {

// Whole square for Simple, Sliced and Tiled images and for fillAmount 1; nothing for fillAmount 0.
std::vector<engine::Vector2> FillTriangles(engine::ui::ImageType type, engine::ui::FillMethod method, float amount,
                                           int origin, bool clockwise);

}  // namespace app
