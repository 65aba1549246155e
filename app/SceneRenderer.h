#pragma once
// Draws the engine's render data through its cameras: meshes lit per pixel (directional, point and spot
// lights as Lambert plus ambient), fog, then lines, trails and particles as camera-facing geometry.
//
// Choices worth knowing:
// - Every enabled camera draws, lowest depth first, into its viewport with its clear flags, so the top camera
//   is the one seen, as in the engine. No camera: the sky colour and a log line, once.
// - Culling: Camera::CanSee on the renderer's world bounds and layer, per camera.
// - Opaque meshes are drawn instanced, one draw per mesh and texture; a material's colour rides with the
//   instance, so differently tinted objects of one mesh share a draw. The draws go front to back, each at its
//   nearest instance, so the rasteriser's early depth test skips shading what nearer ones hide.
// - A built-in sphere, capsule or cylinder whose bounds span under 16 pixels of radius (16 texels in the
//   shadow map) draws its coarse version (Mesh::CoarseVersion): its facets stay under a pixel, and the
//   software rasteriser transforms every vertex on the calling thread.
// - Transparent meshes (alpha below 1, a render queue from 2500, or a shader named Transparent/Fade) draw
//   after the opaque ones, far to near, without depth writes. Shaders named "Unlit" skip lighting.
// - Lights: all directional ones up to 4; of point and spot lights the 8 nearest the camera (a spot is a point
//   light with a cone). The first directional light with shadows casts a shadow map (ShadowPass) when the
//   quality level has shadows; materials with the shaders "City/Facade" and "City/Water" get the drawn facade
//   and moving water when it has facades; cameras clearing to the skybox get the sky gradient (SkyPass) when
//   it has sky. The lowest levels have none of them and draw as plain colours.
// - GPU meshes are cached per Mesh and freed when the mesh is gone or unused for a while; a Mesh is treated as
//   immutable once drawn.
#include <memory>

#include "app/RenderStats.h"

namespace engine {
struct RenderFrame;
}

namespace app {

class TextureCache;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const engine::RenderFrame& frame, int width, int height, RenderStats& stats);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
