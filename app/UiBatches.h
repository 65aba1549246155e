#pragma once
// The order in which the UI's quads reach the GPU. Opaque pieces go first, front to back, each writing its
// depth, so whatever lies under them is rejected before it is shaded; the rest follow in draw order, blended
// and tested against that depth without writing it. The picture is the same as drawing every piece blended in
// order (an opaque piece hides what is under it either way), but the software rasteriser shades and blends
// far fewer pixels: a full-screen panel under the menu's buttons is filled once, not once per layer.
//
// A piece is one item's quads (or one pass of a text's outline); `layer` grows with draw order (later is
// nearer). Consecutive pieces merge into one draw when their fill, clip, texture and atlas match (0 means
// none). GL-free, so tests can check the order.
#include <vector>

#include "engine/math/Rect.h"

namespace app {

struct UiRun {
    int fill = 0;  // the shader: pieces of different fills never share a draw
    unsigned texture = 0;
    unsigned atlas = 0;
    bool clipped = false;
    engine::Rect clip;
    int first = 0;  // first vertex
    int count = 0;  // vertices
};

struct UiPiece {
    UiRun run;  // vertices in the order they were built
    bool opaque = false;
    int layer = 0;
};

struct UiPlan {
    // Pieces in upload order: their vertices are copied one after the other.
    std::vector<int> pieces;
    // Draws over the uploaded vertices: the opaque ones (depth written, no blending) come first.
    std::vector<UiRun> opaqueDraws;
    std::vector<UiRun> blendedDraws;
    int layers = 0;
};

UiPlan PlanUi(const std::vector<UiPiece>& pieces);

// Clip-space depth of a layer among `layers`: later layers are nearer, all inside (-1, 1).
float UiDepth(int layer, int layers);

}  // namespace app
