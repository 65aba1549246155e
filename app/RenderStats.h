#pragma once
// What one frame cost the renderer, for the F3 overlay and the benchmark.
namespace app {

struct RenderStats {
    int drawCalls = 0;
    int objects = 0;   // mesh draws that passed culling, plus lines, trails and particle systems drawn
    int culled = 0;    // mesh draws the camera frustum rejected
    int uiItems = 0;
    void Reset() { *this = {}; }
};

}  // namespace app
