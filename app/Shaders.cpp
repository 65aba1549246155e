#include "app/Shaders.h"

namespace app::shaders {

// Shared by the lit and the effect shaders. Each mode's maths sits in a loop run once or not at all, not in an
// `if`: the software rasteriser would work out every mode for every pixel (see ONLY_WHERE below).
#define FOG_GLSL                                                                      \
    "uniform int uFogMode;\n"                                                         \
    "uniform vec3 uFogParams;\n" /* density, start, end */                            \
    "uniform vec3 uFogColor;\n"                                                       \
    "float fogFactor(float d) {\n"                                                    \
    "  float f = 1.0;\n"                                                              \
    "  for (int i = uFogMode == 1 ? 0 : 1; i < 1; ++i) {\n"                           \
    "    float span = uFogParams.z - uFogParams.y;\n"                                 \
    "    f = span <= 0.0 ? (d >= uFogParams.z ? 0.0 : 1.0) : clamp((uFogParams.z - d) / span, 0.0, 1.0);\n" \
    "  }\n"                                                                           \
    "  for (int i = uFogMode == 2 ? 0 : 1; i < 1; ++i) f = clamp(exp(-uFogParams.x * d), 0.0, 1.0);\n" \
    "  for (int i = uFogMode == 3 ? 0 : 1; i < 1; ++i) { float k = uFogParams.x * d; f = clamp(exp(-k * k), 0.0, 1.0); }\n" \
    "  return f;\n"                                                                   \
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
uniform mat4 uLightViewProjection;
uniform vec4 uTexTransform; // offset xy, scale zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec4 ls = uLightViewProjection * world;
  vShadow = ls.xyz / ls.w * 0.5 + 0.5;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * uTexTransform.zw + uTexTransform.xy;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
)";

// Compiled once per combination of FOG, POINT_LIGHTS, TEXTURED, FACADE, WATER and SHADOWS: what is off costs
// nothing per pixel. FACADE draws a building's window grid from the face's metres along and below its top
// (carried in the uvs) and the world height; WATER a moving surface; SHADOWS dims the first directional light
// where the sun's depth map has something nearer.
//
// The software rasteriser runs both sides of an `if` for every pixel and masks the result, but leaves a loop
// as soon as no pixel of its group still runs it. So costly work that only some pixels need sits in a loop run
// once or not at all (ONLY_WHERE): a group of pixels that all skip it pays nothing.
const char* const kMeshFragment =
    "#define ONLY_WHERE(c) for (int once_ = (c) ? 0 : 1; once_ < 1; ++once_)\n"
    "const int MAX_DIR = 4;\n"
    "const int MAX_POINT = 8;\n"
    "in vec3 vWorld; in vec3 vNormal; in vec2 vUv; in vec4 vColor; in vec3 vShadow;\n"
    "uniform sampler2D uTexture;\n"
    "uniform sampler2DShadow uShadowMap;\n"
    "uniform float uShadowTexel;\n"
    "uniform float uTime;\n"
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
    "  vec3 n = normalize(vNormal);\n"
    "  float shine = 0.0;\n"
    "#ifdef FACADE\n"
    "  if (abs(n.y) < 0.5) {\n"
    "    float along = vUv.x, below = vUv.y, y = vWorld.y;\n"
    "    if (below < 0.7) base.rgb *= 0.62;\n"                // the roof edge
    "    bool near = below >= 0.7 && distance(vWorld, uCameraPosition) < 260.0;\n" // far away a plain box
    "    ONLY_WHERE(near && y < 4.2) {\n"                     // ground floor: shop windows under a band
    "      float cell = fract(along / 6.0);\n"
    "      if (y > 3.5) base.rgb *= 0.55;\n"
    "      else if (y > 0.5 && cell > 0.08 && cell < 0.92) { base.rgb = mix(vec3(0.10, 0.13, 0.17), vec3(0.55, 0.6, 0.62), (y - 0.5) / 6.0); shine = 0.6; }\n"
    "    }\n"
    "    ONLY_WHERE(near && y >= 4.2) {\n"
    "      vec2 g = vec2(fract(along / 3.0), fract((y - 4.2) / 3.2));\n"
    "      bool window = g.x > 0.22 && g.x < 0.78 && g.y > 0.28 && g.y < 0.82;\n"
    "      ONLY_WHERE(window) {\n"
    "        float lit = fract(sin(dot(floor(vec2(along / 3.0, (y - 4.2) / 3.2)), vec2(12.9898, 78.233))) * 43758.5453);\n"
    "        base.rgb = lit > 0.82 ? vec3(0.95, 0.85, 0.55) : mix(vec3(0.12, 0.17, 0.24), vec3(0.4, 0.5, 0.62), g.y);\n"
    "        shine = 0.8;\n"
    "      }\n"
    "      if (!window && g.y < 0.1) base.rgb *= 0.85;\n"      // a floor line
    "    }\n"
    "  } else if (n.y > 0.5) {\n"
    "    base.rgb *= 0.75;\n"
    "  }\n"
    "#endif\n"
    "#ifdef WATER\n"
    "  {\n"
    "    vec2 p = vWorld.xz;\n"
    "    float w1 = sin(p.x * 0.35 + uTime * 1.3) + sin(p.y * 0.27 - uTime * 1.1);\n"
    "    float w2 = sin((p.x + p.y) * 0.8 + uTime * 2.3);\n"
    "    n = normalize(vec3(0.08 * w1 + 0.04 * w2, 1.0, 0.08 * cos(p.y * 0.3 + uTime) + 0.04 * w2));\n"
    "    base.rgb *= 0.9 + 0.08 * w1;\n"
    "    shine = 1.0;\n"
    "  }\n"
    "#endif\n"
    "  vec3 lit = base.rgb;\n"
    "  if (uUnlit == 0) {\n"
    "    vec3 light = uAmbient;\n"
    "    for (int i = 0; i < uDirCount; ++i) {\n"
    "      float d = max(dot(n, uDirDirection[i]), 0.0);\n"
    "#ifdef SHADOWS\n"
    "      ONLY_WHERE(i == 0 && d > 0.0 && all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0)))) {\n"
    "        float bias = uShadowTexel * (1.5 + 2.0 * (1.0 - d));\n"
    "        vec3 s = vec3(vShadow.xy, vShadow.z - bias);\n"
    "        float o = uShadowTexel;\n"
    "        float seen = 0.25 * (texture(uShadowMap, s + vec3(-o, -o, 0)) + texture(uShadowMap, s + vec3(o, -o, 0)) +\n"
    "                             texture(uShadowMap, s + vec3(-o, o, 0)) + texture(uShadowMap, s + vec3(o, o, 0)));\n"
    "        d *= mix(0.3, 1.0, seen);\n" // sky light still reaches into a shadow
    "      }\n"
    "#endif\n"
    "      light += uDirColor[i] * d;\n"
    "#if defined(FACADE) || defined(WATER)\n"
    "      ONLY_WHERE(shine > 0.0 && d > 0.0) {\n"
    "        vec3 h = normalize(uDirDirection[i] + normalize(uCameraPosition - vWorld));\n"
    "        light += uDirColor[i] * (shine * pow(max(dot(n, h), 0.0), 48.0)) / max(base.r + base.g + base.b, 0.2);\n"
    "      }\n"
    "#endif\n"
    "    }\n"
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
    if (variant & kMeshFacade) source += "#define FACADE 1\n";
    if (variant & kMeshWater) source += "#define WATER 1\n";
    if (variant & kMeshShadows) source += "#define SHADOWS 1\n";
    return source + kMeshFragment;
}

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// A triangle over the whole view at the far plane, drawn after the opaque meshes so only open sky is shaded:
// a gradient from the fog-tinted horizon to the zenith, with the sun's disc and glow.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
out vec4 outColor;
void main() {
  vec4 p = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w - uCameraPosition);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 zenith = uSkyColor * vec3(0.55, 0.7, 1.0);
  vec3 c = mix(uHorizonColor, zenith, pow(up, 0.55));
  if (dir.y < 0.0) c = mix(uHorizonColor, uHorizonColor * 0.8, clamp(-dir.y * 4.0, 0.0, 1.0));
  float s = max(dot(dir, uSunDirection), 0.0);
  c += uSunColor * (pow(s, 900.0) * 4.0 + pow(s, 12.0) * 0.25);
  outColor = vec4(c, 1.0);
}
)";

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
