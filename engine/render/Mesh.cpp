/*
 * Derives a mesh's bounds and normals from its vertices and triangle indices, and checks that its
 * arrays agree. The derived values do not follow later edits, so the Recalculate methods must be
 * called again after vertices change.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace engine {

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Primitive";
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies elsewhere.
    Vector3 lo = vertices.front();
    Vector3 hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger faces weigh more in a shared vertex's normal. Triangles with an index out of
        // range add nothing.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

// Stops at the first fault, and `problem` may be null. Empty normals or uvs are accepted as
// absent.
bool Mesh::Validate(std::string* problem) const {
    const auto fail = [&](const char* why) {
        if (problem) *problem = why;
        return false;
    };
    if (triangles.size() % 3 != 0) return fail("index count is not a multiple of 3");
    for (const std::uint32_t i : triangles)
        if (i >= vertices.size()) return fail("an index points past the vertices");
    if (!normals.empty() && normals.size() != vertices.size()) return fail("normals and vertices differ in count");
    if (!uv.empty() && uv.size() != vertices.size()) return fail("uvs and vertices differ in count");
    return true;
}

}  // namespace engine
