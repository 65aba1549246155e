#pragma once
// Draws the mesh of the object's MeshFilter with its materials (one per submesh in the engine; here the
// first is the mesh's, the rest are extra passes the window may ignore).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The MeshFilter's mesh, or null when the object has none.
    const Mesh* mesh() const;
    Bounds bounds() const override;
    Matrix4x4 localToWorldMatrix() const;
};

}  // namespace engine
