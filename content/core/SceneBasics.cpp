// What every scene starts from: the main camera, the sun and the UI event system.
#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/EventSystem.h"

namespace content::core {
namespace {

using namespace engine;

// A scene with its own tagged camera, as ViewDemo has, places that one in place of this prefab.
const bool camera = ContentRegistry::AddPrefab({"Main Camera", [](GameObject& root) {
                                                    root.SetTag("MainCamera");
                                                    root.AddComponent<Camera>();
                                                }});

const bool light = ContentRegistry::AddPrefab({"Directional Light", [](GameObject& root) {
                                                   auto* sun = root.AddComponent<Light>();
                                                   sun->type = LightType::Directional;
                                                   sun->shadows = LightShadows::Soft;
                                                   // Only the rotation matters for a directional light,
                                                   // so no position is set. The angles tilt it by 50
                                                   // degrees about x and turn it by -30 about y.
                                                   root.transform().SetRotation(Quaternion::Euler(50, -30, 0));
                                               }});

// Scenes place this by its name string, so renaming it means changing those calls too.
const bool eventSystem = ContentRegistry::AddPrefab(
    {"EventSystem", [](GameObject& root) { root.AddComponent<ui::EventSystem>(); }});

}  // namespace
}  // namespace content::core
