/*
 * Holds the lists of drawable components, advances trails and particles in the Animation phase,
 * and gathers a RenderFrame on request. Renderers enter and leave the lists as they are enabled or
 * disabled; Tick moves the timed ones on, and Collect filters the lists and copies out pointers
 * and settings. A frame owns none of the objects it points to, so use it before they can be
 * destroyed.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining entries; an item that is not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine), quality_(QualitySettings::Defaults()) {
    hook_ = engine_.AddHook(FramePhase::Animation, [this] { Tick(); });
}

// The hook captured this, so it must not outlive the object.
RenderWorld::~RenderWorld() { engine_.RemoveHook(hook_); }

RenderWorld& RenderWorld::Get() { return Engine::Current().Service<RenderWorld>(); }

// Returns null when no engine exists, which lets destructors skip their removal during shutdown.
RenderWorld* RenderWorld::Find() { return Engine::Exists() ? Engine::Current().FindService<RenderWorld>() : nullptr; }

void RenderWorld::Remove(Camera& c) { Erase(cameras_, &c); }
void RenderWorld::Add(Renderer& r) {
    renderers_.Add(r, r.GetInstanceID());
    // A trail sits in both lists under one ID: renderers_ for drawing, trails_ for ageing.
    if (auto* trail = ComponentCast<TrailRenderer>(&r)) trails_.Add(*trail, r.GetInstanceID());
}

void RenderWorld::Remove(Renderer& r) {
    renderers_.Remove(r.GetInstanceID());
    // Goes by ID without a cast, because ~Renderer also calls this, when the TrailRenderer part is
    // already destroyed.
    trails_.Remove(r.GetInstanceID());
}
void RenderWorld::Remove(ParticleSystem& p) { Erase(particles_, &p); }
void RenderWorld::Remove(Light& l) { Erase(lights_, &l); }

std::shared_ptr<Material> RenderWorld::defaultMaterial() {
    if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>();
    return defaultMaterial_;
}

std::shared_ptr<const Mesh> RenderWorld::CachedMesh(const std::string& name) const {
    const auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : it->second;
}

void RenderWorld::StoreMesh(const std::string& name, std::shared_ptr<const Mesh> mesh) { meshes_[name] = std::move(mesh); }

void RenderWorld::Tick() {
    const float dt = Time::deltaTime();
    trails_.ForEach([dt](TrailRenderer& t) { t.Tick(dt); });
    // Iterates over a copy, so a system that changes particles_ during its Tick cannot invalidate
    // the loop.
    const std::vector<Ref<ParticleSystem>> systems(particles_.begin(), particles_.end());
    for (const Ref<ParticleSystem>& p : systems)
        if (p && p->gameObject().activeInHierarchy()) p->Tick(dt);
}

RenderFrame RenderWorld::Collect() const {
    RenderFrame frame;
    frame.cameras = Camera::allCameras();
    for (Renderer* r : renderers_.Snapshot()) {
        if (!r->isActiveAndEnabled()) continue;
        if (const auto* mr = ComponentCast<const MeshRenderer>(r)) {
            MeshDraw draw;
            draw.renderer = mr;
            draw.mesh = mr->mesh();
            if (!draw.mesh) continue;
            // The temporary shared_ptr ends here; the raw pointer relies on the renderer keeping
            // its material.
            draw.material = mr->sharedMaterial().get();
            draw.localToWorld = mr->localToWorldMatrix();
            draw.bounds = Renderer::TransformBounds(draw.mesh->bounds(), draw.localToWorld);
            draw.layer = mr->gameObject().layer();
            frame.meshes.push_back(draw);
        } else if (const auto* line = ComponentCast<const LineRenderer>(r)) {
            frame.lines.push_back(line);
        } else if (const auto* trail = ComponentCast<const TrailRenderer>(r)) {
            frame.trails.push_back(trail);
        }
    }
    for (const ParticleSystem* p : particles_)
        if (p->gameObject().activeInHierarchy() && p->particleCount() > 0) frame.particles.push_back(p);
    for (const Light* l : lights_)
        if (l->isActiveAndEnabled()) frame.lights.push_back(l);
    // Copied by value, so later setting changes do not reach this frame.
    frame.settings = settings_;
    frame.quality = quality_.current;
    frame.time = Time::time();
    return frame;
}

}  // namespace engine
