#pragma once
// The shapes scene builders start from: a tinted primitive, a solid box for ground, walls and buildings, and the
// camera and sun a demo stage stands in.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace content::kit {

// A primitive at `at` (local to `parent`), scaled to `size` and tinted `color`.
engine::GameObject& Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                          const engine::Vector3& at, const engine::Vector3& size, const engine::Color& color);

// The same cube with a box collider.
engine::GameObject& SolidBox(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                             const engine::Vector3& size, const engine::Color& color);

struct Stage {
    engine::Camera* camera;
    engine::Light* sun;
};

// The ambient light, a directional sun from the south-west and the main camera at `eye` looking at `target`.
Stage DemoStage(const engine::Vector3& eye, const engine::Vector3& target, const engine::Color& ambient);

}  // namespace content::kit
