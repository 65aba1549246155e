#pragma once
// GLSL 330 sources of the window's shaders. Lighting is per pixel Lambert with ambient; fog follows
// engine::RenderSettings::FogFactor so the picture matches what game code computes.
namespace app::shaders {

constexpr int kMaxDirectionalLights = 4;
constexpr int kMaxPointLights = 8;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace app::shaders
