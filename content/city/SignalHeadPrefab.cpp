// "SignalHead": a pole with a box of three lamps (red on top) facing its local forward, cycled by TrafficLights.
// The city builder places one at every signal point of the layout, turned to face the traffic coming in.
#include "city/TrafficLights.h"
#include "content/ContentRegistry.h"
#include "content/kit/SceneShapes.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

GameObject* Box(const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Color& color) {
    return &kit::Shape(PrimitiveType::Cube, name, &parent, at, size, color);
}

void BuildSignalHead(GameObject& root) {
    root.SetTag("SignalHead");
    Box("Pole", root.transform(), {0, 2.0f, 0}, {0.15f, 4.0f, 0.15f}, Color(0.2f, 0.2f, 0.22f));
    Box("Housing", root.transform(), {0, 4.6f, 0}, {0.5f, 1.4f, 0.35f}, Color(0.1f, 0.1f, 0.1f));
    auto* lights = root.AddComponent<TrafficLights>();
    lights->Red = Box("Red", root.transform(), {0, 5.05f, 0.2f}, {0.32f, 0.32f, 0.1f}, Color(1.0f, 0.1f, 0.1f));
    lights->Yellow = Box("Yellow", root.transform(), {0, 4.6f, 0.2f}, {0.32f, 0.32f, 0.1f}, Color(1.0f, 0.8f, 0.1f));
    lights->Green = Box("Green", root.transform(), {0, 4.15f, 0.2f}, {0.32f, 0.32f, 0.1f}, Color(0.1f, 1.0f, 0.3f));
}

const bool registered = ContentRegistry::AddPrefab({"SignalHead", BuildSignalHead});

}  // namespace
}  // namespace content::city
