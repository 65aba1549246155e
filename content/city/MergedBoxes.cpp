/*
 * Collects boxes into shared vertex, normal, UV and triangle arrays, and keeps each box's bounds
 * beside them. Attaching copies those arrays into a new mesh, so boxes must be added first: later
 * ones do not reach an object already built. The full form builds on the look-only form, then adds
 * collision and navigation data.
 */
#include "content/city/MergedBoxes.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {

using engine::Vector3;

void MergedBoxes::Add(const Rect& r, float bottom, float top) {
    const Vector3 lo{r.minX, bottom, r.minZ}, hi{r.maxX, top, r.maxZ};
    boxes_.emplace_back((lo + hi) * 0.5f, hi - lo);
    auto corner = [&](int i) {
        // Corner 5 has bits 0 and 2 set, giving (hi.x, lo.y, hi.z).
        return Vector3{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    };
    // Faces by corner index (bit 0 = +x, bit 1 = +y, bit 2 = +z) with their outward normals.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    static const Vector3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (int f = 0; f < 6; ++f) {
        // Faces share no vertices, because each needs its own normals and UVs; a box therefore
        // adds 24 vertices, and base offsets the face's indices past those already stored.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            const Vector3 p = corner(kFaces[f][k]);
            vertices_.push_back(p);
            normals_.push_back(kNormals[f]);
            if (f == 2 || f == 3) uvs_.emplace_back(p.x, p.z);
            else uvs_.emplace_back(f < 2 ? p.z : p.x, hi.y - p.y);
        }
        for (const std::uint32_t t : {0u, 1u, 2u, 0u, 2u, 3u}) triangles_.push_back(base + t);
        // Front faces wind so that Cross(b - a, c - a) points out of the box.
        for (std::size_t t = triangles_.size() - 6; t < triangles_.size(); t += 3) {
            const Vector3 a = vertices_[triangles_[t]], b = vertices_[triangles_[t + 1]], c = vertices_[triangles_[t + 2]];
            // Face 0 starts as corners 0, 2, 6, whose cross product points to +x against its -x
            // normal, so the last two indices swap.
            if (Vector3::Dot(Vector3::Cross(b - a, c - a), kNormals[f]) < 0.0f) std::swap(triangles_[t + 1], triangles_[t + 2]);
        }
    }
}

void MergedBoxes::AttachLook(engine::GameObject& go, std::shared_ptr<engine::Material> material) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = go.name();
    mesh->vertices = vertices_;
    mesh->normals = normals_;
    mesh->uv = uvs_;
    mesh->triangles = triangles_;
    mesh->RecalculateBounds();
    go.AddComponent<engine::MeshFilter>(std::move(mesh));
    auto* renderer = go.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void MergedBoxes::Attach(engine::GameObject& go, std::shared_ptr<engine::Material> material, int area) const {
    AttachLook(go, std::move(material));
    // AttachLook adds the renderer and turns its shadows off, so this must come after it.
    go.GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::On;
    // The collider takes int indices, so the unsigned ones are copied across.
    std::vector<int> indices(triangles_.begin(), triangles_.end());
    go.AddComponent<engine::MeshCollider>()->SetMesh(vertices_, std::move(indices));
    auto* source = go.AddComponent<engine::NavMeshSource>();
    source->area = area;
    source->solids = boxes_;
}

}  // namespace content::city
