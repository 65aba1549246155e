// The rope demo's ground and buildings: a 20 m building tagged "Buildings" whose wall stands 10 m ahead of the
// hero's start, and a 12 m building beside it, both with flat roofs, for rope flights, climbs, climb-overs and
// glides.
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::rope_demo {
namespace {

using namespace engine;

GameObject* Box(const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Color& color) {
    return &kit::SolidBox(name, &parent, at, size, color);
}

void BuildEnvironment(GameObject& root) {
    Box("Ground", root.transform(), {0, -0.5f, 0}, {200, 1, 200}, Color(0.25f, 0.27f, 0.25f, 1.0f));
    Box("Tower", root.transform(), {0, 10, 20}, {16, 20, 20}, Color(0.6f, 0.58f, 0.62f, 1.0f))->SetTag("Buildings");
    Box("LowRoof", root.transform(), {-18, 6, 20}, {16, 12, 20}, Color(0.5f, 0.55f, 0.6f, 1.0f))->SetTag("Buildings");
}

const bool registered = ContentRegistry::AddPrefab({"RopeDemoEnvironment", BuildEnvironment});

}  // namespace
}  // namespace content::rope_demo
