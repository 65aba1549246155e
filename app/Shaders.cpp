#include "app/Shaders.h"

namespace app::shaders {

// Shared by the lit and the effect shaders.
#define FOG_GLSL                                                                      \
    "uniform int uFogMode;\n"                                                         \
    "uniform vec3 uFogParams;\n" /* density, start, end */                            \
    "uniform vec3 uFogColor;\n"                                                       \
    "float fogFactor(float d) {\n"                                                    \
    "  if (uFogMode == 1) {\n"                                                        \
    "    float span = uFogParams.z - uFogParams.y;\n"                                 \
    "    if (span <= 0.0) return d >= uFogParams.z ? 0.0 : 1.0;\n"                    \
    "    return clamp((uFogParams.z - d) / span, 0.0, 1.0);\n"                        \
    "  }\n"                                                                           \
    "  if (uFogMode == 2) return clamp(exp(-uFogParams.x * d), 0.0, 1.0);\n"          \
    "  if (uFogMode == 3) { float k = uFogParams.x * d; return clamp(exp(-k * k), 0.0, 1.0); }\n" \
    "  return 1.0;\n"                                                                 \
    "}\n"

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec4 uTexTransform; // offset xy, scale zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * uTexTransform.zw + uTexTransform.xy;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
)";

// Compiled once per combination of FOG, POINT_LIGHTS and TEXTURED: what is off costs nothing per pixel.
const char* const kMeshFragment =
    "const int MAX_DIR = 4;\n"
    "const int MAX_POINT = 8;\n"
    "in vec3 vWorld; in vec3 vNormal; in vec2 vUv; in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uAmbient;\n"
    "uniform int uUnlit;\n"
    "uniform int uDirCount;\n"
    "uniform vec3 uDirDirection[MAX_DIR];\n" // towards the light
    "uniform vec3 uDirColor[MAX_DIR];\n"
    "uniform int uPointCount;\n"
    "uniform vec4 uPointPosition[MAX_POINT];\n" // xyz, range
    "uniform vec3 uPointColor[MAX_POINT];\n"
    "uniform vec4 uPointSpot[MAX_POINT];\n" // forward xyz, cos of the half angle (-2 for point lights)
    FOG_GLSL
    "out vec4 outColor;\n"
    "void main() {\n"
    "#ifdef TEXTURED\n"
    "  vec4 base = texture(uTexture, vUv) * vColor;\n"
    "#else\n"
    "  vec4 base = vColor;\n"
    "#endif\n"
    "  vec3 lit = base.rgb;\n"
    "  if (uUnlit == 0) {\n"
    "    vec3 n = normalize(vNormal);\n"
    "    vec3 light = uAmbient;\n"
    "    for (int i = 0; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, uDirDirection[i]), 0.0);\n"
    "#ifdef POINT_LIGHTS\n"
    "    for (int i = 0; i < uPointCount; ++i) {\n"
    "      vec3 toLight = uPointPosition[i].xyz - vWorld;\n"
    "      float d = length(toLight);\n"
    "      float range = max(uPointPosition[i].w, 0.001);\n"
    "      if (d >= range) continue;\n"
    "      vec3 l = toLight / max(d, 0.0001);\n"
    "      float r = d / range;\n"
    "      float atten = clamp(1.0 - r * r, 0.0, 1.0) / (1.0 + 25.0 * r * r);\n"
    "      if (uPointSpot[i].w > -1.5) {\n"
    "        float c = dot(-l, uPointSpot[i].xyz);\n"
    "        atten *= smoothstep(uPointSpot[i].w, mix(uPointSpot[i].w, 1.0, 0.2), c);\n"
    "      }\n"
    "      light += uPointColor[i] * atten * max(dot(n, l), 0.0);\n"
    "    }\n"
    "#endif\n"
    "    lit = base.rgb * light;\n"
    "  }\n"
    "#ifdef FOG\n"
    "  float f = fogFactor(distance(vWorld, uCameraPosition));\n"
    "  outColor = vec4(mix(uFogColor, lit, f), base.a);\n"
    "#else\n"
    "  outColor = vec4(lit, base.a);\n"
    "#endif\n"
    "}\n";

std::string MeshFragment(int variant) {
    std::string source = "#version 330 core\n";
    if (variant & kMeshFog) source += "#define FOG 1\n";
    if (variant & kMeshPointLights) source += "#define POINT_LIGHTS 1\n";
    if (variant & kMeshTextured) source += "#define TEXTURED 1\n";
    return source + kMeshFragment;
}

const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kEffectFragment = "#version 330 core\n"
    "in vec3 vWorld; in vec2 vUv; in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform int uTextureMode;\n" // 0 flat, 1 texture, 2 soft round spot
    "uniform vec3 uCameraPosition;\n"
    FOG_GLSL
    "out vec4 outColor;\n"
    "void main() {\n"
    "  vec4 c = vColor;\n"
    "  if (uTextureMode == 1) c *= texture(uTexture, vUv);\n"
    "  if (uTextureMode == 2) { vec2 p = vUv * 2.0 - 1.0; c.a *= clamp(1.0 - dot(p, p), 0.0, 1.0); }\n"
    "  if (c.a <= 0.002) discard;\n"
    "  float f = fogFactor(distance(vWorld, uCameraPosition));\n"
    "  outColor = vec4(mix(uFogColor, c.rgb, f), c.a);\n"
    "}\n";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition; // z: the UI's own depth, nearer for later items
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, aPosition.z, 1.0);
}
)";

std::string UiFragment(int fill) {
    std::string source = "#version 330 core\n";
    if (fill == kUiPicture) source += "#define PICTURE 1\n";
    if (fill == kUiGlyph) source += "#define GLYPH 1\n";
    return source + R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
#if defined(PICTURE)
  outColor = texture(uTexture, vUv) * vColor;
#elif defined(GLYPH)
  outColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
  outColor = vColor;
#endif
}
)";
}

#undef FOG_GLSL

}  // namespace app::shaders
