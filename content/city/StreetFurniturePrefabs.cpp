// What stands at the city's "Tree" and "Pole" points along the sidewalks: a street tree (trunk and two
// canopy shapes) and a street lamp (post, arm and lamp head). Both are tagged "treesandpoles": a driven car
// knocks them over, and they stand up again once the player is far and they are out of view. The trunk or
// post is their one collider: a trigger on a kinematic body until knocked, solid once knocked. Far from the
// camera each draws as one shape: a city holds hundreds of them along its sidewalks.
#include <map>
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "city/ResetPositionIfOutOfView.h"
#include "content/city/CityLayout.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

constexpr const char* kKnockOverTag = "treesandpoles";
constexpr int kIgnoreRaycastLayer = 2;

// Hundreds of these stand in a city: one material per colour for all of them.
std::shared_ptr<Material> Paint(const char* name, const Color& colour, bool unlit = false) {
    static std::map<std::string, std::weak_ptr<Material>> cache;
    std::shared_ptr<Material> m = cache[name].lock();
    if (!m) {
        m = std::make_shared<Material>(unlit ? "Unlit/Color" : "Standard");
        m->name = name;
        m->SetColor(colour);
        cache[name] = m;
    }
    return m;
}

GameObject& Part(GameObject& root, PrimitiveType type, const char* name, const Vector3& at, const Vector3& size,
                 std::shared_ptr<Material> material, bool shadow = true) {
    GameObject* go = CreatePrimitive(type, name, &root.transform());
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    auto* renderer = go->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    if (!shadow) renderer->shadowCastingMode = ShadowCastingMode::Off;
    return *go;
}

// The shape drawn instead of the parts past `distance` (times the quality level's detail bias).
void FarShape(GameObject& root, PrimitiveType type, const Vector3& at, const Vector3& size,
              std::shared_ptr<Material> material, float distance, bool shadow) {
    GameObject& far = Part(root, type, "FarShape", at, size, std::move(material), shadow);
    auto* lod = root.AddComponent<LodGroup>();
    lod->farObject = &far;
    lod->switchDistance = distance;
}

void KnockOver(GameObject& root, float radius, float height, float mass) {
    root.SetTag(kKnockOverTag);
    // Cars strike them; shots, sight lines and the rope pass them by, as they did the bare scenery.
    root.SetLayer(kIgnoreRaycastLayer);
    auto* trunk = root.AddComponent<CapsuleCollider>();
    trunk->SetRadius(radius);
    trunk->SetHeight(height);
    trunk->SetCenter({0.0f, height * 0.5f, 0.0f});
    // Standing, people and traffic pass it as scenery; a car that knocks it over makes it solid.
    trunk->SetIsTrigger(true);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetIsKinematic(true);
    root.AddComponent<ResetPositionIfOutOfView>();
}

void BuildTree(GameObject& root) {
    KnockOver(root, 0.3f, 5.0f, 60.0f);
    const auto canopy = Paint("TreeCanopy", {0.2f, 0.45f, 0.18f, 1.0f});
    Part(root, PrimitiveType::Cylinder, "Trunk", {0.0f, 1.4f, 0.0f}, {0.28f, 1.4f, 0.28f},
         Paint("TreeTrunk", {0.36f, 0.25f, 0.16f, 1.0f}), false);
    Part(root, PrimitiveType::Sphere, "Canopy", {0.0f, 3.6f, 0.0f}, {2.6f, 2.2f, 2.6f}, canopy);
    Part(root, PrimitiveType::Sphere, "CanopyTop", {0.25f, 4.6f, -0.15f}, {1.7f, 1.5f, 1.7f},
         Paint("TreeCanopyLight", {0.28f, 0.55f, 0.22f, 1.0f}), false);
    FarShape(root, PrimitiveType::Sphere, {0.0f, 3.2f, 0.0f}, {2.6f, 3.6f, 2.6f}, canopy, 70.0f, true);
}

// The point faces the road (+Z of the instance), so the arm reaches out over the kerb.
void BuildPole(GameObject& root) {
    KnockOver(root, 0.2f, 5.6f, 40.0f);
    const auto metal = Paint("LampPost", {0.22f, 0.24f, 0.26f, 1.0f});
    Part(root, PrimitiveType::Cylinder, "Post", {0.0f, 2.75f, 0.0f}, {0.14f, 2.75f, 0.14f}, metal, false);
    Part(root, PrimitiveType::Cube, "Arm", {0.0f, 5.45f, 0.6f}, {0.08f, 0.08f, 1.2f}, metal, false);
    Part(root, PrimitiveType::Cube, "LampHead", {0.0f, 5.35f, 1.15f}, {0.3f, 0.12f, 0.5f}, metal, false);
    Part(root, PrimitiveType::Cube, "Lamp", {0.0f, 5.28f, 1.15f}, {0.24f, 0.03f, 0.42f},
         Paint("LampGlass", {1.0f, 0.93f, 0.7f, 1.0f}, true), false);
    FarShape(root, PrimitiveType::Cylinder, {0.0f, 2.75f, 0.0f}, {0.14f, 2.75f, 0.14f}, metal, 45.0f, false);
}

const bool registered = [] {
    ContentRegistry::AddPrefab({kinds::kTree, BuildTree});
    ContentRegistry::AddPrefab({kinds::kPole, BuildPole});
    return true;
}();

}  // namespace
}  // namespace content::city
