/*
 * Looks up the MeshFilter on the same object at each call instead of keeping a pointer, so a
 * swapped mesh shows at once in both mesh() and bounds().
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Matrix4x4 MeshRenderer::localToWorldMatrix() const { return LocalToWorld(transform()); }

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    // Without a mesh the bounds shrink to a point at the object.
    if (!m) return Bounds(transform().position(), Vector3::zero);
    return TransformBounds(m->bounds(), localToWorldMatrix());
}

}  // namespace engine
