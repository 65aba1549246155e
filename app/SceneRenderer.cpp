/*
 * Draws an engine RenderFrame with OpenGL, one camera at a time, and counts the cost in
 * RenderStats. Draw first serves the cameras that render into textures, then the screen's; each
 * goes through DrawCamera, which clears, lets DrawMeshes fill the sun's shadow map and draw
 * opaque, sky and transparent parts, then adds lines, trails and particles in DrawEffects. Meshes
 * are uploaded on first use into a cache that the lists of a pass point into, so eviction waits
 * until the cameras are done. Shadow and mesh passes refill one shared instance buffer.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/EffectGeometry.h"
#include "app/GlHandle.h"
#include "app/ScreenEffectPass.h"
#include "app/Shaders.h"
#include "app/SurfaceColor.h"
#include "app/ShadowPass.h"
#include "app/SkyPass.h"
#include "app/TextureCache.h"
#include "app/ViewMatrices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"

namespace app {

namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

// Age in frames after which Evict drops an unused mesh. Evict runs at every 120th frame, so a mesh
// last used in frame 100 goes at frame 720, when 620 exceeds 600.
constexpr int kEvictAfterFrames = 600;

// The GL copy of one engine mesh. The weak owner lets the cache notice that the mesh has died
// without keeping it alive; when no owner was known, the vertex count at upload is all that Upload
// can compare.
struct GpuMesh {
    std::weak_ptr<const engine::Mesh> owner;
    bool owned = false;  // whether `owner` was known when uploaded
    int vertexCount = 0;
    gl::Handle vao, vbo, ibo;
    GLsizei indexCount = 0;
    long lastUsed = 0;
};

// 29 floats per instance: model matrix, normal matrix (inverse transpose), colour.
struct Instance {
    // Copied straight into the instance buffer, so the field order and sizes are also the layout
    // BindInstances describes: 29 floats make a stride of 116 bytes, with normal at byte 64 and
    // color at byte 100.
    float model[16];
    float normal[9];
    float color[4];
};

bool Contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// Decides the pass: a transparent draw is sorted by depth, blended on its own and left out of the
// shadow map. One sign is enough, so an opaque colour with renderQueue 3000 still counts.
bool IsTransparent(const engine::Material& m) {
    return m.color().a < 0.999f || m.renderQueue >= 2500 || Contains(m.shader, "Transparent") ||
           Contains(m.shader, "Fade");
}

Instance MakeInstance(const Matrix4x4& model, const Color& color) {
    Instance in{};
    std::copy(std::begin(model.m), std::end(model.m), in.model);
    // Normals need the inverse transpose of the upper 3x3; columns of it go to the shader.
    const Matrix4x4 inv = model.inverse();
    // Column c of the inverse transpose is row c of the inverse. A scale of (2, 1, 1) gives a
    // first column of (0.5, 0, 0), which keeps normals perpendicular to the stretched surface.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = inv(c, r);
    in.color[0] = color.r;
    in.color[1] = color.g;
    in.color[2] = color.b;
    in.color[3] = color.a;
    return in;
}

// 0 plain, 1 building facade, 2 water: the shader variant that draws on it.
int SurfaceOf(const engine::Material& m) {
    if (m.shader == "City/Facade") return 1;
    if (m.shader == "City/Water") return 2;
    return 0;
}

// One visible mesh draw of the current camera. `mesh` points into the cache and is good only for
// the pass that built the list. `depth` is a distance for opaque draws and a depth along the view
// direction for transparent ones.
struct Drawable {
    GpuMesh* mesh;
    const engine::Material* material;  // never null here
    bool textured;
    bool unlit;
    Instance instance;
    float depth;
    int surface = 0;
};

// A round built-in mesh no wider than this many pixels (or shadow-map texels) across its radius draws its
// coarse version: the facets are then under a pixel.
constexpr float kCoarseBelowPixels = 16.0f;

// The mesh to draw for `d` when its bounds' radius spans `pixels`.
const engine::Mesh* MeshAtSize(const engine::MeshDraw& d, float pixels) {
    // A mesh without a coarse version is drawn in full at any size. One that has it is swapped at
    // 10 pixels but not at 16.
    if (pixels < kCoarseBelowPixels)
        if (const engine::Mesh* coarse = engine::Mesh::CoarseVersion(d.mesh)) return coarse;
    return d.mesh;
}

struct Caster {
    GpuMesh* mesh;
    Instance instance;
};

// Generated figures share materials named "Figure"; their far shape is named "FarShape". Tyres are named so.
void CountKinds(const engine::MeshDraw& d, const engine::Material& m, RenderStats& stats) {
    // Draws without a renderer have no object name to look at, so they are not sorted into kinds.
    if (!d.renderer) return;
    const std::string& name = d.renderer->gameObject().name();
    if (m.name == "Figure" && name != "FarShape") ++stats.figureParts;
    else if (name.find("Tyre") != std::string::npos) ++stats.wheels;
}

// One draw range of the effect buffer.
struct EffectBatch {
    int first = 0;
    int count = 0;
    // 0 for untextured lines and trails, 1 for any textured batch, 2 for untextured particles; set
    // in DrawEffects.
    int textureMode = 0;
    GLuint texture = 0;
    bool additive = false;
};

}  // namespace

// Holds the GL objects and caches, so it must be made and destroyed with the context current.
// Programs, buffers and vertex arrays free themselves through gl::Handle; the raw names in
// `targets` are deleted by the destructor.
struct SceneRenderer::Impl {
    TextureCache& textures;
    // Mesh shader variants, compiled when first drawn with; the plain one at once, to fail early.
    gl::Handle meshPrograms[shaders::kMeshVariants];
    bool meshCompiled[shaders::kMeshVariants] = {};
    // Mesh pass (one per camera) in which a variant last had its view, fog and lights set.
    long meshPass = 0;
    long meshSetUp[shaders::kMeshVariants] = {};
    gl::Handle effectProgram = gl::MakeProgram("effect", shaders::kEffectVertex, shaders::kEffectFragment);
    gl::Handle instanceBuffer = gl::MakeBuffer();
    gl::Handle effectVao = gl::MakeVertexArray();
    gl::Handle effectVbo = gl::MakeBuffer();
    // An unordered_map keeps its elements in place when it grows, so GpuMesh pointers held by the
    // lists stay good while further meshes upload; only erasing the entry ends them.
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes;
    long frame = 0;
    int framesWithoutCamera = 0;
    engine::Material defaultMaterial;
    std::unique_ptr<ShadowPass> shadowPass;
    // Framebuffers of the cameras that draw into textures, by texture name, and the one being drawn into.
    struct Target {
        GLuint framebuffer = 0;
        GLuint depth = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<std::string, Target> targets;
    // DrawMeshes binds this again after the shadow pass; 0 is the window's framebuffer.
    GLuint boundFramebuffer = 0;
    std::unique_ptr<SkyPass> skyPass;
    std::unique_ptr<ScreenEffectPass> screenEffects;

    GLuint MeshProgram(int variant) {
        if (!meshCompiled[variant]) {
            // Marked before the compile, so a variant that fails is logged once and not built
            // again at every draw.
            meshCompiled[variant] = true;
            const std::string fragment = shaders::MeshFragment(variant);
            meshPrograms[variant] = gl::MakeProgram("mesh", shaders::kMeshVertex, fragment.c_str());
        }
        return meshPrograms[variant].get();
    }

    explicit Impl(TextureCache& t) : textures(t) {
        // DrawMeshes raises meshPass before it draws, so -1 never matches and a variant gets its
        // uniforms at first use.
        for (long& f : meshSetUp) f = -1;
        MeshProgram(0);
        // The vertex array records the buffer and layout once; DrawEffects then only has to bind
        // it and refill effectVbo.
        glBindVertexArray(effectVao.get());
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo.get());
        const GLsizei stride = sizeof(EffectVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
        glBindVertexArray(0);
    }

    // The draw's mesh, or the given stand-in for it (a coarse version, shared for the whole run).
    GpuMesh* Upload(const engine::MeshDraw& draw, const engine::Mesh* instead = nullptr) {
        if (instead && instead != draw.mesh) {
            engine::MeshDraw other = draw;
            other.mesh = instead;
            other.renderer = nullptr;
            return Upload(other);
        }
        const engine::Mesh* mesh = draw.mesh;
        std::shared_ptr<const engine::Mesh> shared;
        // The filter's shared_ptr is used as owner only when it holds the very mesh being drawn;
        // otherwise the entry stays without an owner.
        if (draw.renderer)
            if (auto* filter = draw.renderer->gameObject().GetComponent<engine::MeshFilter>())
                if (filter->sharedMesh.get() == mesh) shared = filter->sharedMesh;
        auto it = meshes.find(mesh);
        if (it != meshes.end()) {
            GpuMesh& g = it->second;
            // The cache is keyed by address, and a new mesh can be allocated where a dead one lay.
            // With an owner, expiry reveals that; without one, a differing vertex count is the
            // sign.
            const bool stale = g.owned ? g.owner.expired() || g.owner.lock().get() != mesh
                                       : g.vertexCount != mesh->vertexCount();
            if (!stale) {
                // An entry first uploaded without an owner takes one as soon as a draw can name
                // it, so Evict can drop it when the mesh dies.
                if (!g.owned && shared) {
                    g.owner = shared;
                    g.owned = true;
                }
                g.lastUsed = frame;
                return &g;
            }
            meshes.erase(it);
        }
        std::string problem;
        // Null tells the callers to skip the draw. Nothing is cached, so the mesh is checked again
        // at its next draw and appears once it is valid.
        if (!mesh->Validate(&problem) || mesh->triangles.empty()) {
            return nullptr;
        }
        GpuMesh g;
        g.owner = shared;
        g.owned = shared != nullptr;
        g.vertexCount = mesh->vertexCount();
        g.vao = gl::MakeVertexArray();
        g.vbo = gl::MakeBuffer();
        g.ibo = gl::MakeBuffer();
        std::vector<float> interleaved;
        interleaved.reserve(mesh->vertices.size() * 8);
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            // Missing normals point up and missing texture coordinates take the default value,
            // also when an array is merely shorter than the vertices, so each vertex has its eight
            // floats.
            const Vector3 p = mesh->vertices[i];
            const Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3::up;
            const engine::Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : engine::Vector2();
            interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        }
        glBindVertexArray(g.vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                     GL_STATIC_DRAW);
        // Eight floats are 32 bytes: position at 0, normal at 12, texture coordinates at 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        // The index buffer binding is stored in the vertex array, so this has to happen while that
        // is bound; drawing later binds only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
                     mesh->triangles.data(), GL_STATIC_DRAW);
        // Only enabled and set to advance per instance here; the pointers depend on where a batch
        // starts and are set by BindInstances before each draw.
        for (GLuint loc = 3; loc <= 10; ++loc) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(mesh->triangles.size());
        g.lastUsed = frame;
        return &(meshes[mesh] = std::move(g));
    }

    // Clears the camera's viewport in the bound framebuffer as its flags ask and draws its view.
    void DrawCamera(const engine::RenderFrame& f, engine::Camera& camera, const engine::Rect& vp,
                    RenderStats& stats, bool screenEffectsToo) {
        engine::Camera* cam = &camera;
        const auto x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
        const auto w = static_cast<GLsizei>(vp.width), h = static_cast<GLsizei>(vp.height);
        glViewport(x, y, w, h);
        // glClear ignores the viewport but obeys the scissor; without it a camera covering half
        // the window would wipe the other half.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // A depth clear obeys the depth mask, so a mask left off would keep the old depth.
        glDepthMask(GL_TRUE);
        switch (cam->clearFlags) {
            case engine::CameraClearFlags::Skybox: {
                // This flat colour is what stays behind the meshes when quality.sky is off, as
                // DrawSky then does not run.
                const Color sky = f.settings.skyboxColor;
                glClearColor(sky.r, sky.g, sky.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case engine::CameraClearFlags::SolidColor: {
                const Color c = cam->backgroundColor;
                glClearColor(c.r, c.g, c.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case engine::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case engine::CameraClearFlags::Nothing: break;
        }
        glDisable(GL_SCISSOR_TEST);
        const ViewMatrices view = MatricesFor(*cam);
        DrawMeshes(f, *cam, view, stats, vp);
        DrawEffects(f, *cam, view, stats);
        // Screen cameras go on from here; Draw passes false for the cameras that render into
        // textures.
        if (!screenEffectsToo) return;
        if (!screenEffects) screenEffects = std::make_unique<ScreenEffectPass>();
        screenEffects->Draw(*cam, vp);
    }

    // Binds the framebuffer drawing into the target's texture, made or remade at its size; false (logged
    // once) when the driver will not complete it.
    bool BindTarget(const engine::CameraTarget& target) {
        const int w = std::max(1, target.width), h = std::max(1, target.height);
        Target& t = targets[target.texture];
        if (t.width != w || t.height != h) {
            const TextureInfo& colour = textures.RenderTarget(target.texture, w, h);
            // The names are made once and reused when the size changes; only the depth storage and
            // the attachments are set anew.
            if (!t.framebuffer) glGenFramebuffers(1, &t.framebuffer);
            if (!t.depth) glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.id, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                if (t.width != -1)
                    engine::Debug::LogWarning("[render] cannot draw into the texture '" + target.texture +
                                              "'; its camera is skipped");
                // Wanted sizes are at least 1, so this mark never matches one: a later call tries
                // again, but the warning above is given only when the previous attempt for this
                // texture had not failed too.
                t.width = t.height = -1;
                return false;
            }
            t.width = w;
            t.height = h;
        }
        if (t.width < 0) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        boundFramebuffer = t.framebuffer;
        return true;
    }

    ~Impl() {
        // The colour textures came from the TextureCache and are not deleted here.
        for (auto& entry : targets) {
            if (entry.second.framebuffer) glDeleteFramebuffers(1, &entry.second.framebuffer);
            if (entry.second.depth) glDeleteRenderbuffers(1, &entry.second.depth);
        }
    }

    // Erasing an entry frees its GL objects through their handles. Must run when no Drawable or
    // Caster list is alive, as those point at the entries.
    void Evict() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            const GpuMesh& g = it->second;
            if ((g.owned && g.owner.expired()) || frame - g.lastUsed > kEvictAfterFrames)
                it = meshes.erase(it);
            else
                ++it;
        }
    }

    // Points the instance attributes of the bound mesh VAO at `first` in the instance buffer.
    static void BindInstances(std::size_t first) {
        // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the call, so the
        // caller must have bound instanceBuffer as well as the mesh's vertex array. With `first`
        // at 3 the attributes start at byte 348.
        const GLsizei stride = sizeof(Instance);
        const std::size_t base = first * sizeof(Instance);
        // A matrix attribute takes one location per column: the model uses 3 to 6, the normal
        // matrix 7 to 9, the colour 10.
        for (int c = 0; c < 4; ++c)
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + offsetof(Instance, model) + c * 4 * sizeof(float)));
        for (int c = 0; c < 3; ++c)
            glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + offsetof(Instance, normal) + c * 3 * sizeof(float)));
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
    }

    // Sets the camera as well as the fog, for mesh variants and the effect program alike. The
    // program must already be in use, as glUniform writes to the current one.
    void SetFog(GLuint program, const engine::RenderSettingsData& s, const ViewMatrices& view) {
        glUniform1i(glGetUniformLocation(program, "uFogMode"), s.fog ? static_cast<int>(s.fogMode) : 0);
        glUniform3f(glGetUniformLocation(program, "uFogParams"), s.fogDensity, s.fogStartDistance, s.fogEndDistance);
        glUniform3f(glGetUniformLocation(program, "uFogColor"), s.fogColor.r, s.fogColor.g, s.fogColor.b);
        glUniform3f(glGetUniformLocation(program, "uCameraPosition"), view.position.x, view.position.y, view.position.z);
        glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
    }

    void SetLights(GLuint p, const engine::RenderFrame& f, const ViewMatrices& view) {
        const Color amb = f.settings.ambientLight * f.settings.ambientIntensity;
        glUniform3f(glGetUniformLocation(p, "uAmbient"), amb.r, amb.g, amb.b);
        std::vector<float> dirDir, dirColor, pointPos, pointColor, pointSpot;
        std::vector<const engine::Light*> points;
        // The shadow-casting sun goes first: the shader shadows directional light 0.
        std::vector<const engine::Light*> ordered;
        if (const engine::Light* sun = ShadowLight(f)) ordered.push_back(sun);
        // The sun is skipped when its turn comes; without one, the list simply keeps the frame's
        // order.
        for (const engine::Light* l : f.lights)
            if (ordered.empty() || l != ordered.front()) ordered.push_back(l);
        for (const engine::Light* l : ordered) {
            const Color c = l->color * l->intensity;
            if (l->type == engine::LightType::Directional) {
                // Each light adds three floats, so size / 3 is the number taken so far. Lights
                // past the limit are dropped in frame order, but not the shadow-casting sun, which
                // comes first.
                if (static_cast<int>(dirDir.size()) / 3 >= shaders::kMaxDirectionalLights) continue;
                const Vector3 toLight = -l->transform().forward();
                dirDir.insert(dirDir.end(), {toLight.x, toLight.y, toLight.z});
                dirColor.insert(dirColor.end(), {c.r, c.g, c.b});
            } else {
                points.push_back(l);
            }
        }
        // How far the camera is outside the light's range, negative when inside. A light 30 away
        // with range 25 scores 5 and is kept before one 10 away with range 2, which scores 8.
        auto reach = [&](const engine::Light* l) { return Vector3::Distance(l->transform().position(), view.position) - l->range; };
        std::stable_sort(points.begin(), points.end(), [&](auto* a, auto* b) { return reach(a) < reach(b); });
        if (points.size() > static_cast<std::size_t>(shaders::kMaxPointLights)) points.resize(shaders::kMaxPointLights);
        for (const engine::Light* l : points) {
            const Vector3 pos = l->transform().position();
            const Color c = l->color * l->intensity;
            pointPos.insert(pointPos.end(), {pos.x, pos.y, pos.z, l->range});
            pointColor.insert(pointColor.end(), {c.r, c.g, c.b});
            if (l->type == engine::LightType::Spot) {
                const Vector3 fw = l->transform().forward();
                // Half of the full cone angle as a cosine: 60 degrees gives cos 30, about 0.866.
                const float cosHalf = std::cos(l->spotAngle * 0.5f * 3.14159265f / 180.0f);
                pointSpot.insert(pointSpot.end(), {fw.x, fw.y, fw.z, cosHalf});
            } else {
                // A point light has no cone; -2 lies below any cosine, so no direction can fall
                // under it.
                pointSpot.insert(pointSpot.end(), {0.0f, 0.0f, 1.0f, -2.0f});
            }
        }
        const auto dirCount = static_cast<GLsizei>(dirDir.size() / 3);
        const auto pointCount = static_cast<GLsizei>(points.size());
        glUniform1i(glGetUniformLocation(p, "uDirCount"), dirCount);
        if (dirCount) {
            glUniform3fv(glGetUniformLocation(p, "uDirDirection"), dirCount, dirDir.data());
            glUniform3fv(glGetUniformLocation(p, "uDirColor"), dirCount, dirColor.data());
        }
        glUniform1i(glGetUniformLocation(p, "uPointCount"), pointCount);
        if (pointCount) {
            glUniform4fv(glGetUniformLocation(p, "uPointPosition"), pointCount, pointPos.data());
            glUniform3fv(glGetUniformLocation(p, "uPointColor"), pointCount, pointColor.data());
            glUniform4fv(glGetUniformLocation(p, "uPointSpot"), pointCount, pointSpot.data());
        }
    }

    static const engine::Light* ShadowLight(const engine::RenderFrame& f) {
        // Both SetLights and DrawShadowMap ask here, which keeps the light in slot 0 the same one
        // the shadow map was drawn for.
        for (const engine::Light* l : f.lights)
            if (l->type == engine::LightType::Directional && l->shadows != engine::LightShadows::None) return l;
        return nullptr;
    }

    // Draws the casters round this camera into the sun's map; false when there is nothing to shadow.
    bool DrawShadowMap(const engine::RenderFrame& f, const engine::Camera& cam, const ViewMatrices& view,
                       LightView& light, RenderStats& stats) {
        const engine::Light* sun = ShadowLight(f);
        if (!sun || !f.quality.shadows || f.quality.shadowDistance <= 0.0f) return false;
        light = FitLightView(view.position, view.forward, sun->transform().forward(), f.quality.shadowDistance,
                             f.quality.shadowResolution);
        std::vector<Caster> casters;
        for (const engine::MeshDraw& d : f.meshes) {
            if (!d.mesh || !d.renderer || d.renderer->shadowCastingMode == engine::ShadowCastingMode::Off) continue;
            if (d.layer >= 0 && d.layer < 32 && (cam.cullingMask & (1 << d.layer)) == 0) continue;
            if ((sun->cullingMask & (1 << (d.layer & 31))) == 0) continue;
            const engine::Material* m = d.material ? d.material : &defaultMaterial;
            const engine::Bounds& b = d.bounds;
            // An object outside the camera's view can still throw its shadow into it, so the test
            // is against the light's view and not against the camera's frustum.
            if (IsTransparent(*m) || !light.Reaches(b)) continue;
            // The map spans 2 * radius, so this is the size in texels: extents of length 0.5 under
            // a radius of 50 at resolution 2048 give 10.24, below 16, and the coarse mesh is cast.
            const float texels = b.extents.magnitude() / (2.0f * light.radius) * static_cast<float>(f.quality.shadowResolution);
            if (GpuMesh* g = Upload(d, MeshAtSize(d, texels))) casters.push_back({g, MakeInstance(d.localToWorld, Color::white)});
        }
        if (casters.empty()) return false;
        // Brings equal meshes together so that each run becomes one instanced draw: meshes A, A, B
        // give two draws, starting at instances 0 and 2.
        std::stable_sort(casters.begin(), casters.end(), [](const Caster& a, const Caster& b) { return a.mesh < b.mesh; });
        if (!shadowPass) shadowPass = std::make_unique<ShadowPass>();
        if (!shadowPass->Begin(f.quality.shadowResolution, light)) return false;
        std::vector<Instance> instances;
        instances.reserve(casters.size());
        for (const Caster& c : casters) instances.push_back(c.instance);
        // Uploading meshes binds other array buffers, so the instance buffer is bound only after
        // the last Upload.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
        for (std::size_t i = 0; i < casters.size();) {
            std::size_t j = i + 1;
            while (j < casters.size() && casters[j].mesh == casters[i].mesh) ++j;
            glBindVertexArray(casters[i].mesh->vao.get());
            BindInstances(i);
            glDrawElementsInstanced(GL_TRIANGLES, casters[i].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(j - i));
            ++stats.shadowDraws;
            stats.shadowTriangles += static_cast<long>(casters[i].mesh->indexCount / 3) * static_cast<long>(j - i);
            i = j;
        }
        stats.shadowCasters += static_cast<int>(casters.size());
        glBindVertexArray(0);
        shadowPass->End();
        return true;
    }

    void DrawSky(const engine::RenderFrame& f, const ViewMatrices& view) {
        if (!skyPass) skyPass = std::make_unique<SkyPass>();
        // The first directional light acts as the sun here whether or not it casts shadows; with
        // none, both values keep their defaults.
        Vector3 toward, colour;
        for (const engine::Light* l : f.lights)
            if (l->type == engine::LightType::Directional) {
                toward = -l->transform().forward();
                const Color c = l->color * l->intensity;
                colour = {c.r, c.g, c.b};
                break;
            }
        skyPass->Draw(view, f.settings, toward, colour);
    }

    // Batches front to back, each at its nearest member, so the rasteriser's depth test skips shading what a
    // nearer batch already hides; a batch stays one draw.
    template <class Key>
    static void SortBatchesFrontToBack(std::vector<Drawable>& opaque, const Key& key) {
        struct Group {
            std::size_t first, count;
            float depth;
        };
        // Relies on `opaque` being sorted by key already, because only neighbours are joined. With
        // depths A 30, A 5 and B 10, A's nearest is 5 and B's is 10, so both A's go first.
        std::vector<Group> groups;
        for (std::size_t i = 0; i < opaque.size();) {
            std::size_t j = i + 1;
            float nearest = opaque[i].depth;
            for (; j < opaque.size() && key(opaque[j]) == key(opaque[i]); ++j) nearest = std::min(nearest, opaque[j].depth);
            groups.push_back({i, j - i, nearest});
            i = j;
        }
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.depth < b.depth; });
        std::vector<Drawable> ordered;
        ordered.reserve(opaque.size());
        for (const Group& g : groups)
            ordered.insert(ordered.end(), opaque.begin() + static_cast<std::ptrdiff_t>(g.first),
                           opaque.begin() + static_cast<std::ptrdiff_t>(g.first + g.count));
        opaque.swap(ordered);
    }

    void DrawMeshes(const engine::RenderFrame& f, const engine::Camera& cam, const ViewMatrices& view, RenderStats& stats,
                    const engine::Rect& viewport) {
        LightView light;
        const bool shadows = DrawShadowMap(f, cam, view, light, stats);
        // Drawing the shadow map took over the framebuffer and the viewport, so the camera's own
        // are put back before its meshes are drawn.
        if (shadows) glBindFramebuffer(GL_FRAMEBUFFER, boundFramebuffer);
        if (shadows) glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
                                static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
        std::vector<Drawable> opaque, transparent;
        for (const engine::MeshDraw& d : f.meshes) {
            if (!d.mesh) continue;
            const int layer = d.layer;
            if (layer >= 0 && layer < 32 && (cam.cullingMask & (1 << layer)) == 0) continue;
            // A draw without a renderer is neither culled nor measured; this start value is not
            // below the threshold, so it keeps the full mesh.
            float pixels = kCoarseBelowPixels;
            float depth = Vector3::Distance(d.localToWorld.GetPosition(), view.position);
            if (d.renderer) {
                const engine::Bounds& b = d.bounds;
                if (!cam.CanSee(b, layer)) {
                    ++stats.culled;
                    continue;
                }
                depth = Vector3::Distance(b.center, view.position);
                pixels = PixelRadius(view, cam.orthographic, viewport.height, b);
            }
            GpuMesh* g = Upload(d, MeshAtSize(d, pixels));
            if (!g) continue;
            const engine::Material& m = d.material ? *d.material : defaultMaterial;
            Drawable dr{g, &m, !m.mainTexture().empty(), Contains(m.shader, "Unlit"), MakeInstance(d.localToWorld, SurfaceColor(m)),
                        0.0f, f.quality.facades ? SurfaceOf(m) : 0};
            ++stats.objects;
            CountKinds(d, m, stats);
            if (IsTransparent(m)) {
                const Vector3 c = d.localToWorld.GetPosition();
                dr.depth = Vector3::Dot(c - view.position, view.forward);
                transparent.push_back(dr);
            } else {
                // From the middle of its bounds: a small thing near the camera goes first, a street that spans the
                // city (its middle far off) last.
                dr.depth = depth;
                opaque.push_back(dr);
            }
        }
        // Batches: same shader variant, same mesh, same lighting, and (when textured) the same material.
        auto key = [](const Drawable& d) {
            // Untextured draws may share a batch across materials because their colour travels in
            // the instance. A textured batch takes its texture, offset and scale from one
            // material, so the material joins the key.
            return std::make_tuple(d.textured, d.unlit, d.surface, d.mesh, d.textured ? d.material : nullptr);
        };
        std::stable_sort(opaque.begin(), opaque.end(), [&](const Drawable& a, const Drawable& b) { return key(a) < key(b); });
        SortBatchesFrontToBack(opaque, key);
        // Farthest first, because blending needs what lies behind already in the framebuffer; the
        // stable sort keeps frame order between equal depths.
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const Drawable& a, const Drawable& b) { return a.depth > b.depth; });

        std::vector<Instance> instances;
        instances.reserve(opaque.size() + transparent.size());
        // This order is the addressing scheme below: opaque draw i is instance i, transparent draw
        // i is instance opaque.size() + i. Neither list may be reordered after this point.
        for (const Drawable& d : opaque) instances.push_back(d.instance);
        for (const Drawable& d : transparent) instances.push_back(d.instance);
        if (instances.empty()) return;

        const bool fog = f.settings.fog && static_cast<int>(f.settings.fogMode) != 0;
        bool pointLights = false;
        for (const engine::Light* l : f.lights) pointLights = pointLights || l->type != engine::LightType::Directional;
        const int frameVariant = (fog ? shaders::kMeshFog : 0) | (pointLights ? shaders::kMeshPointLights : 0);
        // A new number makes each variant in use set its uniforms again for this camera.
        ++meshPass;
        GLuint current = 0;
        GLint unlitLoc = -1, texLoc = -1;
        static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // Switches to the variant a draw needs, setting its fog and lights the first time in this view.
        auto use = [&](bool textured, int surface) {
            const int variant = frameVariant | (textured ? shaders::kMeshTextured : 0) |
                                (surface == 1 ? shaders::kMeshFacade : surface == 2 ? shaders::kMeshWater : 0) | (shadows ? shaders::kMeshShadows : 0);
            GLuint p = MeshProgram(variant);
            // A variant that does not build falls back to the plain program, which Draw has
            // checked for.
            if (!p) p = MeshProgram(0);
            if (p == current) return p;
            current = p;
            glUseProgram(p);
            // Uniforms stay with their program, so returning to a variant in the same pass needs
            // only the two locations below.
            if (meshSetUp[variant] != meshPass) {
                meshSetUp[variant] = meshPass;
                SetFog(p, f.settings, view);
                SetLights(p, f, view);
                glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
                glUniform1i(glGetUniformLocation(p, "uShadowMap"), 1);
                glUniform1f(glGetUniformLocation(p, "uShadowTexel"), light.texel);
                glUniform1f(glGetUniformLocation(p, "uTime"), f.time);
                glUniformMatrix4fv(glGetUniformLocation(p, "uLightViewProjection"), 1, GL_FALSE,
                                   shadows ? light.matrix : kIdentity);
            }
            unlitLoc = glGetUniformLocation(p, "uUnlit");
            texLoc = glGetUniformLocation(p, "uTexTransform");
            return p;
        };
        if (shadows) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowPass->texture());
        }
        // Unit 1 matches uShadowMap and unit 0 uTexture. Unit 0 must be active afterwards, since
        // drawRange binds its textures without choosing a unit.
        glActiveTexture(GL_TEXTURE0);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);

        auto drawRange = [&](const Drawable& d, std::size_t first, std::size_t count) {
            if (!use(d.textured, d.surface)) return;
            glUniform1i(unlitLoc, d.unlit ? 1 : 0);
            if (d.textured) {
                const engine::Vector2 o = d.material->mainTextureOffset(), s = d.material->mainTextureScale();
                glUniform4f(texLoc, o.x, o.y, s.x, s.y);
                glBindTexture(GL_TEXTURE_2D, textures.Get(d.material->mainTexture()).id);
            } else {
                glUniform4f(texLoc, 0, 0, 1, 1);
                glBindTexture(GL_TEXTURE_2D, textures.white().id);
            }
            glBindVertexArray(d.mesh->vao.get());
            BindInstances(first);
            glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
            ++stats.drawCalls;
            stats.triangles += static_cast<long>(d.mesh->indexCount / 3) * static_cast<long>(count);
        };

        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        for (std::size_t i = 0; i < opaque.size();) {
            std::size_t j = i + 1;
            while (j < opaque.size() && key(opaque[j]) == key(opaque[i])) ++j;
            drawRange(opaque[i], i, j - i);
            i = j;
        }
        // After the opaque meshes and before the transparent ones, which have to blend over the
        // sky.
        if (f.quality.sky && cam.clearFlags == engine::CameraClearFlags::Skybox) {
            DrawSky(f, view);
            // The sky pass may leave another program bound, so the remembered one is dropped and
            // the next draw calls glUseProgram again.
            current = 0;
            glEnable(GL_CULL_FACE);
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent draws are still hidden by nearer opaque ones but write no depth themselves,
        // so they cannot block each other.
        glDepthMask(GL_FALSE);
        for (std::size_t i = 0; i < transparent.size(); ++i) drawRange(transparent[i], opaque.size() + i, 1);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    void DrawEffects(const engine::RenderFrame& f, const engine::Camera& cam, const ViewMatrices& view, RenderStats& stats) {
        std::vector<EffectVertex> verts;
        std::vector<EffectBatch> batches;
        // Layers outside 0 to 31 have no bit in the mask and count as visible; the range test also
        // keeps the shift within the int.
        auto seeLayer = [&](const engine::GameObject& go) {
            const int layer = go.layer();
            return layer < 0 || layer >= 32 || (cam.cullingMask & (1 << layer)) != 0;
        };
        // `begin` notes where the vertices will start and `end` works out how many were added, so
        // nothing else may append to `verts` between the two. A batch that added nothing is not
        // drawn.
        auto begin = [&](const engine::Material* m, int untexturedMode) {
            EffectBatch b;
            b.first = static_cast<int>(verts.size());
            b.textureMode = untexturedMode;
            if (m && !m->mainTexture().empty()) {
                b.textureMode = 1;
                b.texture = textures.Get(m->mainTexture()).id;
            }
            b.additive = m && Contains(m->shader, "Additive");
            return b;
        };
        auto end = [&](EffectBatch b) {
            b.count = static_cast<int>(verts.size()) - b.first;
            if (b.count > 0) {
                batches.push_back(b);
                ++stats.objects;
            }
        };
        auto tint = [](const engine::Material* m) { return m ? m->color() : Color::white; };

        for (const engine::LineRenderer* line : f.lines) {
            if (!seeLayer(line->gameObject()) || !cam.CanSee(line->bounds(), line->gameObject().layer())) continue;
            const engine::Material* m = line->sharedMaterial().get();
            std::vector<Vector3> world = line->WorldPositions();
            if (m && m->HasProperty("_Progress")) world = engine::LinePrefix(world, m->GetFloat("_Progress"));
            // Checked after the prefix is taken, which may leave fewer points; having two also
            // keeps the division by size - 1 below from being by zero.
            if (world.size() < 2) continue;
            const Color t = tint(m);
            std::vector<StripPoint> pts;
            for (std::size_t i = 0; i < world.size(); ++i) {
                // Runs from 0 at the first point to 1 at the last, by index and not by length: of
                // five points the second gets 0.25.
                const float k = static_cast<float>(i) / static_cast<float>(world.size() - 1);
                pts.push_back({world[i], engine::Mathf::Lerp(line->startWidth, line->endWidth, k) * line->widthMultiplier,
                               Color::Lerp(line->startColor, line->endColor, k) * t});
            }
            EffectBatch b = begin(m, 0);
            AppendStrip(pts, view.position, line->loop, verts);
            end(b);
        }
        for (const engine::TrailRenderer* trail : f.trails) {
            if (!seeLayer(trail->gameObject())) continue;
            const auto& points = trail->points();
            if (points.empty()) continue;
            const engine::Material* m = trail->sharedMaterial().get();
            const Color t = tint(m);
            // Keeps the age division defined for a trail time of zero.
            const float life = std::max(trail->time, 1e-4f);
            std::vector<StripPoint> pts;
            for (const auto& p : points) {
                // Share of its life a point has used: age 0.5 of 2 seconds gives 0.25, a quarter
                // of the way from start to end width and colour.
                const float k = std::clamp(p.age / life, 0.0f, 1.0f);
                pts.push_back({p.position, engine::Mathf::Lerp(trail->startWidth, trail->endWidth, k) * trail->widthMultiplier,
                               Color::Lerp(trail->startColor, trail->endColor, k) * t});
            }
            // The head follows the object between dropped points.
            if (trail->emitting)
                pts.push_back({trail->transform().position(), trail->startWidth * trail->widthMultiplier,
                               trail->startColor * t});
            EffectBatch b = begin(m, 0);
            AppendStrip(pts, view.position, false, verts);
            end(b);
        }
        for (const engine::ParticleSystem* ps : f.particles) {
            if (!seeLayer(ps->gameObject())) continue;
            const engine::Material* m = ps->material.get();
            const Color t = tint(m);
            std::vector<const engine::Particle*> sorted;
            for (const auto& p : ps->particles()) sorted.push_back(&p);
            // Sorted back to front by depth along the view, as alpha blending needs. This orders
            // particles within one system only; the systems themselves draw in frame order.
            auto depth = [&](const engine::Particle* p) { return Vector3::Dot(p->position - view.position, view.forward); };
            std::sort(sorted.begin(), sorted.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });
            EffectBatch b = begin(m, 2);
            // Particles level with or behind the camera get no billboard.
            for (const engine::Particle* p : sorted)
                if (depth(p) > 0.0f) AppendBillboard(p->position, p->size, p->color * t, view.right, view.up, verts);
            end(b);
        }
        if (batches.empty()) return;

        const GLuint p = effectProgram.get();
        glUseProgram(p);
        SetFog(p, f.settings, view);
        glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
        const GLint modeLoc = glGetUniformLocation(p, "uTextureMode");
        glBindVertexArray(effectVao.get());
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(EffectVertex)), verts.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        for (const EffectBatch& b : batches) {
            glBlendFunc(GL_SRC_ALPHA, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glUniform1i(modeLoc, b.textureMode);
            // Without a texture of its own a batch gets white, so it does not sample the one left
            // by the previous batch.
            glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : textures.white().id);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++stats.drawCalls;
        }
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }
};

SceneRenderer::SceneRenderer(TextureCache& textures) : impl_(std::make_unique<Impl>(textures)) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const engine::RenderFrame& frame, int width, int height, RenderStats& stats) {
    Impl& s = *impl_;
    ++s.frame;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // A camera with a CameraTarget component does not count as a screen camera, even when its
    // texture name is empty.
    const bool screenCamera = std::any_of(frame.cameras.begin(), frame.cameras.end(), [](const engine::Camera* c) {
        return c->GetComponent<engine::CameraTarget>() == nullptr;
    });
    if (!screenCamera) {
        // The first scene loads at the end of the first frame, so one frame without a camera is normal.
        if (++s.framesWithoutCamera == 2)
            engine::Debug::LogWarning("[render] no camera is enabled; only the sky and the UI show");
        const Color sky = frame.settings.skyboxColor;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Starts the count over, so a later loss of the screen cameras is warned about again.
        s.framesWithoutCamera = 0;
    }
    if (!s.meshPrograms[0] || !s.effectProgram) return;
    // Cameras that draw into textures go first, so the screen's cameras and the UI can show them this frame.
    for (engine::Camera* cam : frame.cameras) {
        const auto* target = cam->GetComponent<engine::CameraTarget>();
        // An empty texture name leaves nothing to draw into, and the second loop passes over the
        // camera as well.
        if (!target || target->texture.empty()) continue;
        if (!s.BindTarget(*target)) continue;
        const engine::Rect vp{0.0f, 0.0f, static_cast<float>(std::max(1, target->width)),
                              static_cast<float>(std::max(1, target->height))};
        s.DrawCamera(frame, *cam, vp, stats, false);
    }
    // Back to the window for the screen cameras. DrawMeshes reads boundFramebuffer, so it has to
    // change together with the GL binding.
    s.boundFramebuffer = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (engine::Camera* cam : frame.cameras) {
        if (cam->GetComponent<engine::CameraTarget>()) continue;
        const engine::Rect vp = PixelViewport(*cam, width, height);
        if (vp.width < 1 || vp.height < 1) continue;
        s.DrawCamera(frame, *cam, vp, stats, true);
    }
    // Leaves the full viewport, no depth test and no culling for whatever is drawn over the scene
    // next.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (s.frame % 120 == 0) s.Evict();
}

}  // namespace app
