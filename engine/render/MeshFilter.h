#pragma once
// Which mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : sharedMesh(std::move(mesh)) {}

    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
