// The street props the props manager scatters: "StreetBarrel" (template 0, the barrel), "StreetBench",
// "StreetBin" and "StreetHydrant". Plain solid shapes the hero and the traffic bump into.
#include "content/ContentRegistry.h"
#include "content/city/TrafficPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

// Keeps the primitive's own collider, which is what makes the prop solid.
void Shape(GameObject& root, PrimitiveType type, const Vector3& size, const Color& color, float yaw = 0.0f) {
    GameObject* go = CreatePrimitive(type, "Model", &root.transform());
    // Rests the shape on the ground. A cube is 1 unit tall before scaling and a cylinder 2, so the
    // bench (0.5) is lifted 0.25, while the barrel (0.45) stands 0.9 tall and is lifted 0.45.
    go->transform().SetLocalPosition({0.0f, size.y * (type == PrimitiveType::Cube ? 0.5f : 1.0f), 0.0f});
    go->transform().SetLocalScale(size);
    // The turn goes on the root, not the model, so code that later sets the root's rotation
    // replaces it.
    root.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
}

// Each index must match the name at that position in kStreetPropPrefabs; reordering that array
// would give the names other shapes.
const bool registered = [] {
    ContentRegistry::AddPrefab({kStreetPropPrefabs[0], [](GameObject& r) {
                                    Shape(r, PrimitiveType::Cylinder, {0.6f, 0.45f, 0.6f}, Color(0.75f, 0.2f, 0.1f, 1.0f));
                                }});
    ContentRegistry::AddPrefab({kStreetPropPrefabs[1], [](GameObject& r) {
                                    // The bench is modelled with its 1.8 length along X, and the
                                    // 90 degree yaw swings that length onto Z.
                                    Shape(r, PrimitiveType::Cube, {1.8f, 0.5f, 0.5f}, Color(0.45f, 0.3f, 0.18f, 1.0f), 90.0f);
                                }});
    ContentRegistry::AddPrefab({kStreetPropPrefabs[2], [](GameObject& r) {
                                    Shape(r, PrimitiveType::Cylinder, {0.5f, 0.45f, 0.5f}, Color(0.2f, 0.35f, 0.25f, 1.0f));
                                }});
    ContentRegistry::AddPrefab({kStreetPropPrefabs[3], [](GameObject& r) {
                                    Shape(r, PrimitiveType::Cylinder, {0.3f, 0.4f, 0.3f}, Color(0.85f, 0.75f, 0.1f, 1.0f));
                                }});
    return true;
}();

}  // namespace
}  // namespace content::city
