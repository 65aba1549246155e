/*
 * Builds scene objects that show a built-in mesh: CreatePrimitive makes the object and leaves the
 * components to AddPrimitiveMesh, which also serves existing objects.
 */
#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(name.empty() ? std::string(PrimitiveName(type)) : std::move(name), parent);
    AddPrimitiveMesh(*go, type);
    return go;
}

void AddPrimitiveMesh(GameObject& go, PrimitiveType type) {
    // Primitive answers one shared mesh per type, so these objects don't copy vertex data.
    go.AddComponent<MeshFilter>(Mesh::Primitive(type));
    go.AddComponent<MeshRenderer>()->SetSharedMaterial(RenderWorld::Get().defaultMaterial());
}

}  // namespace engine
