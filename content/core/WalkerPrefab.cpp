// "Walker": a capsule figure with a PedestrianAI; the scene hands it a path of Waypoint markers.
// "WalkPoint": a path marker; the scene puts them under a path root in walking order.
#include "content/ContentRegistry.h"
#include "core/PedestrianAI.h"
#include "core/Waypoint.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::core {
namespace {

using namespace engine;

void BuildWalker(GameObject& root) {
    GameObject* body = CreatePrimitive(PrimitiveType::Capsule, "Body", &root.transform());
    body->transform().SetLocalPosition({0, 1.0f, 0});
    body->GetComponent<MeshRenderer>()->material().SetColor(Color(0.75f, 0.45f, 0.3f));
    root.AddComponent<PedestrianAI>()->speed = 2.0f;
}

// A marker sphere on the point itself (a child would count as a point of the walk), hidden once play starts.
void BuildWalkPoint(GameObject& root) {
    AddPrimitiveMesh(root, PrimitiveType::Sphere);
    root.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    root.AddComponent<Waypoint>();
}

const bool registered = [] {
    ContentRegistry::AddPrefab({"Walker", BuildWalker});
    ContentRegistry::AddPrefab({"WalkPoint", BuildWalkPoint});
    return true;
}();

}  // namespace
}  // namespace content::core
