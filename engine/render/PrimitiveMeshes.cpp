// The built-in meshes behind Mesh::Primitive.
#include <cmath>
#include <utility>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr int kSegments = 24;  // around the Y axis
// Keep ring counts even: MakeCapsule halves them and needs a ring exactly on the equator.
constexpr int kRings = 16;     // pole to pole
// The coarse versions, for shapes a few pixels across: half the segments and rings.
constexpr int kCoarseSegments = 12;
constexpr int kCoarseRings = 8;

// Collects vertices and triangles for one mesh. Vertex returns the index that Triangle and Quad
// take, so vertices must be added before the faces that use them, and Finish must come last
// because it moves the mesh out and leaves the builder empty.
class Builder {
public:
    explicit Builder(std::string name) { mesh_->name = std::move(name); }

    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        mesh_->vertices.push_back(p);
        mesh_->normals.push_back(n.normalized());
        mesh_->uv.push_back(uv);
        return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
    }
    // Winds the triangle so its front faces the way its vertex normals point; drops degenerate ones.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh_->vertices;
        const auto& n = mesh_->normals;
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        // Revolve relies on this at the poles, where a whole ring falls on one point and half of
        // each quad has no area.
        if (face.sqrMagnitude() < 1e-14f) return;
        // The summed normals decide the winding, so callers may list corners in either direction;
        // MakeCylinder uses one order for both its caps.
        if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
        mesh_->triangles.insert(mesh_->triangles.end(), {a, b, c});
    }
    // Corners must go around the edge in order, as the split runs along the diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Finish() {
        mesh_->RecalculateBounds();
        return std::move(mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

// Unit direction with theta measured down from +Y (0 at the top, pi at the bottom) and phi turning
// from +X towards +Z.
Vector3 OnSphere(float theta, float phi) {
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

// Rings of (polar angle, height offset) joined into a surface of revolution with radius 0.5.
std::shared_ptr<Mesh> Revolve(const char* name, const std::vector<std::pair<float, float>>& rings, int segments) {
    Builder b(name);
    // The extra column repeats the first one's positions with u = 1 instead of 0, so a texture
    // closes around the seam rather than running backwards across the last segment. The full
    // sphere has 25 columns by 17 rings, 425 vertices.
    const int columns = segments + 1;
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (int j = 0; j < columns; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 dir = OnSphere(rings[i].first, phi);
            // The direction doubles as the normal, and the height offset moves a ring without
            // tilting it.
            b.Vertex(dir * 0.5f + Vector3(0, rings[i].second, 0), dir,
                     {static_cast<float>(j) / static_cast<float>(segments), 1.0f - static_cast<float>(i) / static_cast<float>(rings.size() - 1)});
        }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            // Vertices lie ring by ring: with 24 segments, ring 2 column 3 is 2 * 25 + 3 = 53.
            const auto at = [&](std::size_t r, int c) { return static_cast<std::uint32_t>(r * columns + c); };
            b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return b.Finish();
}

std::shared_ptr<Mesh> MakeSphere(int segments = kSegments, int ringCount = kRings) {
    std::vector<std::pair<float, float>> rings;
    for (int i = 0; i <= ringCount; ++i) rings.emplace_back(Mathf::PI * static_cast<float>(i) / static_cast<float>(ringCount), 0.0f);
    return Revolve("Sphere", rings, segments);
}

std::shared_ptr<Mesh> MakeCapsule(int segments = kSegments, int ringCount = kRings) {
    std::vector<std::pair<float, float>> rings;
    const int half = ringCount / 2;
    const auto polar = [&](int i) { return Mathf::PI * static_cast<float>(i) / static_cast<float>(ringCount); };
    // The equator ring is added twice, at +0.5 and -0.5, and the quads joining the two form the
    // straight side. Each pole lies 0.5 beyond its offset, which gives the height of 2.
    for (int i = 0; i <= half; ++i) rings.emplace_back(polar(i), 0.5f);
    for (int i = half; i <= ringCount; ++i) rings.emplace_back(polar(i), -0.5f);
    return Revolve("Capsule", rings, segments);
}

std::shared_ptr<Mesh> MakeCylinder(int segments = kSegments) {
    Builder b("Cylinder");
    const auto seg = static_cast<float>(segments);
    // Each segment adds its own 4 side and 6 cap vertices, 240 for 24 segments. Side and caps
    // can't share any, because their normals differ along the rim.
    for (int j = 0; j < segments; ++j) {
        const float a0 = 2.0f * Mathf::PI * static_cast<float>(j) / seg;
        const float a1 = 2.0f * Mathf::PI * static_cast<float>(j + 1) / seg;
        const Vector3 d0{std::cos(a0), 0, std::sin(a0)};
        const Vector3 d1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = static_cast<float>(j) / seg;
        const float u1 = static_cast<float>(j + 1) / seg;
        const auto lo0 = b.Vertex(d0 * 0.5f + Vector3(0, -1, 0), d0, {u0, 0});
        const auto hi0 = b.Vertex(d0 * 0.5f + Vector3(0, 1, 0), d0, {u0, 1});
        const auto hi1 = b.Vertex(d1 * 0.5f + Vector3(0, 1, 0), d1, {u1, 1});
        const auto lo1 = b.Vertex(d1 * 0.5f + Vector3(0, -1, 0), d1, {u1, 0});
        b.Quad(lo0, hi0, hi1, lo1);
        for (const float y : {1.0f, -1.0f}) {
            // n is both the cap's normal and its offset from the centre, since the caps lie at y =
            // 1 and y = -1.
            const Vector3 n{0, y, 0};
            const auto c = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
            const auto e0 = b.Vertex(d0 * 0.5f + n, n, {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f});
            const auto e1 = b.Vertex(d1 * 0.5f + n, n, {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f});
            b.Triangle(c, e0, e1);
        }
    }
    return b.Finish();
}

std::shared_ptr<Mesh> MakeCube() {
    Builder b("Cube");
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {1.0f, -1.0f}) {
            // Each face has its own four vertices so its normal stays flat, 24 in all. The other
            // two axes, halved, span the face: for X they are Y and Z. The negative side reuses
            // the same corner order and leaves the winding to Triangle.
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            // C++ doesn't fix the order in which these Vertex calls run, so the storage order may
            // vary; each index still reaches its own corner.
            b.Quad(b.Vertex(c - u - v, n, {0, 0}), b.Vertex(c + u - v, n, {1, 0}), b.Vertex(c + u + v, n, {1, 1}),
                   b.Vertex(c - u + v, n, {0, 1}));
        }
    return b.Finish();
}

std::shared_ptr<Mesh> MakePlane() {
    Builder b("Plane");
    // Ten 1 m cells a side need 11 x 11 = 121 vertices, and subtracting 5 centres them on the
    // origin.
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Vertex({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::up,
                     {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
    // Rows run along x: (3, 2) is 2 * 11 + 3 = 25.
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (kCells + 1) + x); };
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) b.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
    return b.Finish();
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder b("Quad");
    // This normal alone makes the quad face -Z, as Triangle winds to match it.
    const Vector3 n = Vector3::back;
    b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0}), b.Vertex({0.5f, -0.5f, 0}, n, {1, 0}),
           b.Vertex({0.5f, 0.5f, 0}, n, {1, 1}), b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1}));
    return b.Finish();
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Immutable and the same for every run, so built once per process.
    static const std::shared_ptr<const Mesh> meshes[] = {MakeSphere(), MakeCapsule(), MakeCylinder(),
                                                         MakeCube(),   MakePlane(),   MakeQuad()};
    // The array above must keep the order of PrimitiveType; a value outside it answers the cube at
    // index 3.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(meshes) ? meshes[index] : meshes[3];
}

// Matches by address, so a copy of a built-in shape gets null. The result belongs to a static
// array and must not be deleted.
const Mesh* Mesh::CoarseVersion(const Mesh* mesh) {
    // Must follow the first three values of PrimitiveType, since the index found below is cast to
    // that type. The coarse sphere has 13 x 9 = 117 vertices against 425.
    static const std::shared_ptr<const Mesh> coarse[] = {MakeSphere(kCoarseSegments, kCoarseRings),
                                                         MakeCapsule(kCoarseSegments, kCoarseRings),
                                                         MakeCylinder(kCoarseSegments)};
    for (std::size_t i = 0; i < std::size(coarse); ++i)
        if (mesh && mesh == Primitive(static_cast<PrimitiveType>(i)).get()) return coarse[i].get();
    return nullptr;
}

}  // namespace engine
