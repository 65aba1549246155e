// The tutorial's ground and buildings: the lesson building's wall faces the start (+z) 10 m north of it, with
// the rope mark half a metre off its face; a lower block stands east. Marks for the robot's lesson spots.
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::tutorials {
namespace {

using namespace engine;

GameObject* Box(const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Color& color) {
    return &kit::SolidBox(name, &parent, at, size, color);
}

GameObject* Mark(const char* name, Transform& parent, const Vector3& at, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
    return go;
}

void BuildEnvironment(GameObject& root) {
    Transform& r = root.transform();
    Box("Ground", r, {0, -0.5f, 0}, {240, 1, 240}, Color(0.25f, 0.27f, 0.25f, 1.0f));
    // The climbable building: its south face at z = -10 (facing the robot's stand), 8 m high.
    GameObject* building = Box("LessonBuilding", r, {12, 4, -20}, {12, 8, 20}, Color(0.6f, 0.58f, 0.62f, 1.0f));
    building->SetTag("Buildings");
    building->SetLayer(kBuildingLayer);
    GameObject* low = Box("LowBlock", r, {28, 2.5f, -20}, {10, 5, 14}, Color(0.5f, 0.55f, 0.6f, 1.0f));
    low->SetTag("Buildings");
    low->SetLayer(kBuildingLayer);
    // The rope mark, drawn as a small yellow plate just off the wall.
    GameObject* mark = CreatePrimitive(PrimitiveType::Cube, "RopeMark", &r);
    mark->transform().SetPosition({12, 3, -9.45f});
    mark->transform().SetLocalScale({0.6f, 0.6f, 0.05f});
    if (auto* renderer = mark->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(1.0f, 0.85f, 0.1f, 1.0f));
    // Where the robot stands for its lessons (facing the wall, -z) and where it lands after the glide.
    Mark("RobotStand", r, {12, 0, 2}, 180.0f);
    Mark("RobotDropPosition", r, {12, 0, -6}, 180.0f);
    Mark("HeroStand", r, {-6, 0, 6}, 180.0f);
}

const bool registered = ContentRegistry::AddPrefab({std::string(kEnvironmentPrefab), BuildEnvironment});

}  // namespace
}  // namespace content::tutorials
