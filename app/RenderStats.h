#pragma once
// What one frame cost the renderer, for the F3 overlay and the benchmark.
namespace app {

struct RenderStats {
    int drawCalls = 0;
    int objects = 0;   // mesh draws that passed culling, plus lines, trails and particle systems drawn
    int culled = 0;    // mesh draws the camera frustum rejected
    int uiItems = 0;
    int figureParts = 0;    // parts of generated figures drawn (far shapes not counted)
    int wheels = 0;         // vehicle tyres drawn
    int shadowCasters = 0;  // meshes drawn into the sun's shadow map
    int shadowDraws = 0;    // draw calls of the shadow pass
    // Triangles sent to the rasteriser by mesh draws, and of them by the shadow pass: the software rasteriser
    // transforms every vertex on the calling thread, so these are main-thread time.
    long triangles = 0;
    long shadowTriangles = 0;
    void Reset() { *this = {}; }
};

}  // namespace app
