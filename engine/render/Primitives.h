#pragma once
// Scene objects made of a built-in mesh: a MeshFilter and a MeshRenderer with the run's default material.
// No collider is added (the physics module adds its own where content asks for one).
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// Named after the primitive ("Cube", "Sphere"...) when name is empty.
GameObject* CreatePrimitive(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);
// The same mesh and material on an existing object (a prefab's root).
void AddPrimitiveMesh(GameObject& go, PrimitiveType type);

}  // namespace engine
