#pragma once
// Many upright boxes as one object: one mesh to draw, one static mesh collider and, for the navigation bake,
// one source whose boxes stay solid inside. The city's blocks, roads and sidewalks are built this way so a
// city of thousands of boxes costs the renderer and the physics world a few dozen objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content::city {

class MergedBoxes {
public:
    void Add(const Rect& footprint, float bottom, float top);
    bool empty() const { return boxes_.empty(); }
    int count() const { return static_cast<int>(boxes_.size()); }

    // Gives `go` (at the origin, unrotated) the mesh, the collider and a navigation source of `area`.
    void Attach(engine::GameObject& go, std::shared_ptr<engine::Material> material, int area) const;
    // The mesh only, for what is drawn and never touched (lane markings); it casts no shadow.
    void AttachLook(engine::GameObject& go, std::shared_ptr<engine::Material> material) const;

private:
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    // Side faces: metres along the face and below the box's top, which the facade shader draws windows from;
    // top and bottom faces: world x and z.
    std::vector<engine::Vector2> uvs_;
    std::vector<std::uint32_t> triangles_;
    std::vector<engine::Bounds> boxes_;
};

}  // namespace content::city
