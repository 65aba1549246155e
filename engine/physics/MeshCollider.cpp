/*
 * Holds a triangle list and turns it into a Bullet shape, either a convex hull or a triangle mesh
 * with a search tree. Setters store the data and then call ShapeChanged, so a collider in the
 * world is rebuilt from the new values. BuildShape bakes the scale into the vertices.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    bool ok = triangles.size() % 3 == 0;
    for (int i : triangles) ok = ok && i >= 0 && static_cast<std::size_t>(i) < vertices.size();
    if (!ok) {
        Debug::LogError("[physics] mesh of '" + name() + "' has bad triangle indices; collider left empty");
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex_ = value;
    ShapeChanged();
}

void MeshCollider::BuildShape(ColliderState& state, const Vector3& scale) const {
    state.offset = btTransform::getIdentity();
    state.meshArray.reset();
    state.meshVertices.clear();
    state.meshIndices.clear();
    if (triangles_.empty()) {
        state.shape = std::make_unique<btEmptyShape>();
        return;
    }
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounds update for each point, so the single recalcLocalAabb
        // after the loop is required.
        for (const Vector3& v : vertices_) hull->addPoint(toBullet(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        state.shape = std::move(hull);
        return;
    }
    // Bullet keeps only pointers to these arrays, so they live in the state beside the shape and
    // must not be resized while the shape is in use.
    state.meshVertices.reserve(vertices_.size());
    for (const Vector3& v : vertices_) state.meshVertices.push_back(toBullet(Vector3::Scale(v, scale)));
    state.meshIndices = triangles_;
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(state.meshIndices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(state.meshIndices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(state.meshVertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(state.meshVertices.data());
    // A btVector3 holds four floats, so the stride steps over the unused fourth one.
    mesh.m_vertexStride = sizeof(btVector3);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    state.meshArray = std::make_unique<btTriangleIndexVertexArray>();
    state.meshArray->addIndexedMesh(mesh, PHY_INTEGER);
    // The constructor builds the tree from the vertices, so the arrays must be filled first; true
    // selects compressed tree bounds.
    state.shape = std::make_unique<btBvhTriangleMeshShape>(state.meshArray.get(), true);
}

}  // namespace engine
