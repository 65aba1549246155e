#pragma once
// GLSL 330 sources of the window's shaders. Lighting is per pixel Lambert with ambient; fog follows
// engine::RenderSettings::FogFactor so the picture matches what game code computes.
#include <string>

namespace app::shaders {

constexpr int kMaxDirectionalLights = 4;
constexpr int kMaxPointLights = 8;

extern const char* const kMeshVertex;
// The lit mesh shader's variants: a bit for each feature a frame or a material may switch on.
enum MeshVariant : int {
    kMeshFog = 1,
    kMeshPointLights = 2,
    kMeshTextured = 4,
    kMeshFacade = 8,
    kMeshShadows = 16,
    kMeshWater = 32,
    kMeshVariants = 64
};
// Fragment source of a variant (the common body after its defines).
std::string MeshFragment(int variant);
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUiVertex;
// The UI's fragment shader for one kind of fill (flat colour, picture, glyph coverage in the red channel).
// A shader that branched on the fill would have the software rasteriser sample for every pixel.
enum UiFill : int { kUiFlat = 0, kUiPicture = 1, kUiGlyph = 2, kUiFills = 3 };
std::string UiFragment(int fill);

}  // namespace app::shaders
