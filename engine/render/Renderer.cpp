/*
 * Lists renderers for drawing while they are active, manages their materials, and answers
 * visibility and bounds queries. The flag ownsFirst_ links the material methods: material() sets
 * it after copying the first slot, and both shared setters clear it, so the next material() call
 * copies again.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::Renderer() { RenderWorld::Get(); }

Renderer::~Renderer() {
    // Uses Find, not Get, because a renderer may be destroyed after the engine is gone.
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

void Renderer::OnActiveAndEnabledChanged(bool now) {
    if (now)
        RenderWorld::Get().Add(*this);
    else if (RenderWorld* world = RenderWorld::Find())
        world->Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.push_back(std::move(material));
    else materials_.front() = std::move(material);
    ownsFirst_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsFirst_ = false;
}

Material& Renderer::material() {
    if (materials_.empty()) materials_.push_back(nullptr);
    if (!ownsFirst_) {
        // This refers to the slot itself, so the name has to be read before the slot is
        // overwritten below.
        const std::shared_ptr<Material>& shared = materials_.front();
        auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        if (shared) own->name = shared->name + " (Instance)";
        materials_.front() = std::move(own);
        ownsFirst_ = true;
    }
    return *materials_.front();
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Bounds b = bounds();
    const int layer = gameObject().layer();
    // One camera that sees the box is enough, so the search stops at the first.
    for (const Camera* camera : Camera::allCameras())
        if (camera->CanSee(b, layer)) return true;
    return false;
}

Matrix4x4 Renderer::LocalToWorld(const Transform& transform) {
    return Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    const Vector3 center = matrix.MultiplyPoint3x4(local.center);
    // Extents of a box under a linear map: the absolute matrix applied to the local extents.
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        float sum = 0.0f;
        // Half-extents of 1 in x and 2 in z, turned 45 degrees about y, give 0.707 * 1 + 0.707 * 2
        // = 2.12 in both x and z.
        for (int col = 0; col < 3; ++col) sum += std::fabs(matrix(row, col)) * local.extents[col];
        extents[row] = sum;
    }
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

}  // namespace engine
