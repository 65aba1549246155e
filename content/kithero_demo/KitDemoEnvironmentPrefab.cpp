// The kit demos' ground and buildings. "KitHeroDemoEnvironment": a 40 m building tagged "Buildings" whose wall
// stands 15 m straight ahead of the start, a 130 m tower to its right (high enough to glide from), a wall
// tagged "DisableRope" to the left and a low block. "KitTutorialEnvironment": the ground and two buildings.
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::kithero_demo {
namespace {

using namespace engine;

GameObject* Box(const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Color& color,
                const char* tag) {
    GameObject& go = kit::SolidBox(name, &parent, at, size, color);
    if (tag) go.SetTag(tag);
    return &go;
}

void Ground(GameObject& root) {
    Box("Ground", root.transform(), {0, -0.5f, 0}, {400, 1, 400}, Color(0.25f, 0.27f, 0.25f, 1.0f), nullptr);
}

void BuildHeroEnvironment(GameObject& root) {
    Ground(root);
    Box("Block", root.transform(), {0, 20, 25}, {20, 40, 20}, Color(0.6f, 0.58f, 0.62f, 1.0f), "Buildings");
    Box("Tower", root.transform(), {32, 65, 30}, {16, 130, 16}, Color(0.5f, 0.55f, 0.65f, 1.0f), "Buildings");
    Box("LowBlock", root.transform(), {-30, 6, 40}, {16, 12, 16}, Color(0.55f, 0.5f, 0.45f, 1.0f), "Buildings");
    Box("NoRopeWall", root.transform(), {-16, 4, 8}, {1, 8, 12}, Color(0.7f, 0.25f, 0.2f, 1.0f), "DisableRope");
}

void BuildTutorialEnvironment(GameObject& root) {
    Ground(root);
    Box("Block", root.transform(), {0, 15, 25}, {20, 30, 20}, Color(0.6f, 0.58f, 0.62f, 1.0f), "Buildings");
    Box("LowBlock", root.transform(), {-26, 8, 30}, {14, 16, 14}, Color(0.55f, 0.5f, 0.45f, 1.0f), "Buildings");
}

const bool registered = [] {
    ContentRegistry::AddPrefab({"KitHeroDemoEnvironment", BuildHeroEnvironment});
    ContentRegistry::AddPrefab({"KitTutorialEnvironment", BuildTutorialEnvironment});
    return true;
}();

}  // namespace
}  // namespace content::kithero_demo
