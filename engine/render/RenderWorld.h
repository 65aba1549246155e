#pragma once
// Per-run state of the render module and the one query the window needs: everything to draw this frame,
// without walking scenes itself. Trails and particles advance here in FramePhase::Animation.
//
// The lists hold components that are enabled on active objects, in creation order (cameras by depth); the
// pointers are for immediate use within the frame.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TrailRenderer;

struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;  // null: the window's default
    Matrix4x4 localToWorld;
    Bounds bounds;  // in the world, as the renderer's bounds(): worked out once a frame for every pass
    int layer = 0;
};

struct RenderFrame {
    std::vector<Camera*> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<const LineRenderer*> lines;
    std::vector<const TrailRenderer*> trails;
    std::vector<const ParticleSystem*> particles;
    std::vector<const Light*> lights;
    RenderSettingsData settings;
    QualityLevel quality;  // what the look may cost: shadows, facades, sky
    float time = 0.0f;     // game seconds, for surfaces that move
};

class RenderWorld : public EngineService {
public:
    explicit RenderWorld(Engine& engine);
    ~RenderWorld() override;

    static RenderWorld& Get();
    static RenderWorld* Find();

    RenderFrame Collect() const;

    const std::vector<Camera*>& cameras() const { return cameras_; }
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c);
    // Renderers enabled on active objects (each keeps itself listed); trails also in a list of their own.
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void Add(ParticleSystem& p) { particles_.push_back(&p); }
    void Remove(ParticleSystem& p);
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l);

    RenderSettingsData& settings() { return settings_; }
    QualityData& quality() { return quality_; }
    // The material primitives get: one per run, shared.
    std::shared_ptr<Material> defaultMaterial();

    std::shared_ptr<const Mesh> CachedMesh(const std::string& name) const;
    void StoreMesh(const std::string& name, std::shared_ptr<const Mesh> mesh);

private:
    void Tick();

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::vector<Camera*> cameras_;
    FrameList<Renderer> renderers_;
    FrameList<TrailRenderer> trails_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Light*> lights_;
    RenderSettingsData settings_;
    QualityData quality_;
    std::shared_ptr<Material> defaultMaterial_;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
};

}  // namespace engine
