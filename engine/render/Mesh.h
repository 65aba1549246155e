#pragma once
// Triangle mesh data for the window to upload: positions, normals, uvs and indices, with local bounds.
// Triangles wind clockwise seen from their front, so Cross(b - a, c - a) points out of the front face
// (the left-handed rule the math types use).
//
// Primitive(type) answers the shared built-in meshes, sized like the engine's: a 1 m cube, a sphere of
// diameter 1, a capsule and a cylinder 2 m tall with radius 0.5, a 10 x 10 m plane facing up, and a 1 x 1 m
// quad in XY facing -Z (towards a default camera behind it). LoadObj reads a small Wavefront OBJ asset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

std::string_view PrimitiveName(PrimitiveType type);

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // False (with the reason) when indices point past the vertices or arrays disagree in size.
    bool Validate(std::string* problem = nullptr) const;

    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // The same shape with half the segments and rings, for a built-in sphere, capsule or cylinder (null for any
    // other mesh): drawn where it is a few pixels across, it looks the same for a quarter of the vertices.
    static const Mesh* CoarseVersion(const Mesh* mesh);
    // "meshes/crate" → assets/meshes/crate.obj: v, vt, vn and f lines (polygons fanned into triangles,
    // negative indices allowed). Cached per run; a missing or broken file logs and answers a cube.
    static std::shared_ptr<const Mesh> LoadObj(std::string_view assetName);
    static std::shared_ptr<Mesh> ParseObj(std::string_view text, std::string_view source);

private:
    Bounds bounds_;
};

}  // namespace engine
