// A small Wavefront OBJ reader for simple mesh assets.
#include <charconv>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// OBJ counts from 1 and lets negative indices count back from the latest element; 0 means absent.
bool ResolveIndex(std::string_view text, std::size_t count, int& out) {
    // An empty field is a success with -1, so a corner such as "3//2" may leave out its uv. The
    // position is required, so ParseObj tests vi < 0 itself.
    if (text.empty()) {
        out = -1;
        return true;
    }
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number: "12x" stops before the end and fails.
    if (ec != std::errc() || ptr != text.data() + text.size() || value == 0) return false;
    // With 8 elements read, 1 gives 0, -1 gives 7 and -8 gives 0, while 9 and -9 fall outside and
    // fail. The count covers only the elements read so far, so a face can refer only to lines
    // above it.
    const long long resolved = value > 0 ? value - 1 : static_cast<long long>(count) + value;
    if (resolved < 0 || resolved >= static_cast<long long>(count)) return false;
    out = static_cast<int>(resolved);
    return true;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::ParseObj(std::string_view text, std::string_view source) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(source);
    // Maps each position/uv/normal triple to its output vertex, so corners that agree in all three
    // share one. A cube with 8 positions and a normal per side ends with 24 vertices, as each
    // position meets three normals.
    std::map<std::tuple<int, int, int>, std::uint32_t> unique;
    bool anyNormal = false;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream ls(line);
        std::string tag;
        // Blank lines, comments and unsupported tags match no branch below and are skipped.
        ls >> tag;
        // OBJ is right-handed; mirroring X makes it left-handed and turns its counter-clockwise fronts
        // into our clockwise ones.
        if (tag == "v") {
            Vector3 p;
            ls >> p.x >> p.y >> p.z;
            positions.push_back({-p.x, p.y, p.z});
        } else if (tag == "vt") {
            Vector2 t;
            ls >> t.x >> t.y;
            uvs.push_back(t);
        } else if (tag == "vn") {
            Vector3 n;
            ls >> n.x >> n.y >> n.z;
            normals.push_back({-n.x, n.y, n.z});
        } else if (tag == "f") {
            std::vector<std::uint32_t> face;
            std::string corner;
            while (ls >> corner) {
                std::string_view parts[3];
                std::string_view rest(corner);
                // "7/2/5" fills three parts, "7//5" leaves the middle one empty and "7" the last
                // two.
                for (int k = 0; k < 3; ++k) {
                    const auto slash = rest.find('/');
                    parts[k] = rest.substr(0, slash);
                    if (slash == std::string_view::npos) break;
                    rest.remove_prefix(slash + 1);
                }
                int vi = -1, ti = -1, ni = -1;
                // One bad corner gives up the whole mesh, and LoadObj then falls back to the cube.
                if (!ResolveIndex(parts[0], positions.size(), vi) || vi < 0 ||
                    !ResolveIndex(parts[1], uvs.size(), ti) || !ResolveIndex(parts[2], normals.size(), ni)) {
                    Debug::LogError("[render] mesh " + mesh->name + " line " + std::to_string(lineNumber) +
                                    ": bad face index '" + corner + "'");
                    return nullptr;
                }
                const auto key = std::make_tuple(vi, ti, ni);
                auto it = unique.find(key);
                if (it == unique.end()) {
                    mesh->vertices.push_back(positions[static_cast<std::size_t>(vi)]);
                    // An absent uv or normal still adds a default value, which keeps the three
                    // arrays the same length.
                    mesh->uv.push_back(ti >= 0 ? uvs[static_cast<std::size_t>(ti)] : Vector2());
                    mesh->normals.push_back(ni >= 0 ? normals[static_cast<std::size_t>(ni)] : Vector3());
                    anyNormal = anyNormal || ni >= 0;
                    it = unique.emplace(key, static_cast<std::uint32_t>(mesh->vertices.size() - 1)).first;
                }
                face.push_back(it->second);
            }
            // Fans around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4). Fewer
            // than three add nothing; writing k + 1 < size avoids the unsigned wrap that size - 1
            // would have on an empty face.
            for (std::size_t k = 1; k + 1 < face.size(); ++k)
                mesh->triangles.insert(mesh->triangles.end(), {face[0], face[k], face[k + 1]});
        }
    }
    if (mesh->triangles.empty()) {
        Debug::LogError("[render] mesh " + mesh->name + " has no faces");
        return nullptr;
    }
    // Normals are computed only when no face corner named one; vn lines that no face uses don't
    // count.
    if (!anyNormal) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::LoadObj(std::string_view assetName) {
    RenderWorld& world = RenderWorld::Get();
    const std::string key(assetName);
    if (auto cached = world.CachedMesh(key)) return cached;
    std::shared_ptr<const Mesh> mesh;
    // "crate" and "crate.obj" read the same file but are cached under their own names.
    const std::string file = key.size() > 4 && key.compare(key.size() - 4, 4, ".obj") == 0 ? key : key + ".obj";
    if (const auto text = Resources::LoadText(file)) mesh = ParseObj(*text, key);
    if (!mesh) {
        Debug::LogError("[render] mesh '" + key + "' could not be loaded; drawing a cube instead");
        mesh = Primitive(PrimitiveType::Cube);
    }
    // The fallback cube is stored too, so later loads of a broken name find it in the cache and
    // neither read nor log again.
    world.StoreMesh(key, mesh);
    return mesh;
}

}  // namespace engine
