/*
 * Creates tinted primitives and the camera and lighting of a demo scene. SolidBox goes through
 * Shape and adds a collider, so a change to Shape affects both. DemoStage makes a new camera and
 * sun on each call, so a scene should call it once.
 */
#include "content/kit/SceneShapes.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace content::kit {

using namespace engine;

GameObject& Shape(PrimitiveType type, const std::string& name, Transform* parent, const Vector3& at,
                  const Vector3& size, const Color& color) {
    GameObject* go = CreatePrimitive(type, name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    // Dereferenced without a check: the type must be one for which CreatePrimitive adds a
    // MeshRenderer.
    go->GetComponent<MeshRenderer>()->material().SetColor(color);
    return *go;
}

GameObject& SolidBox(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                     const Color& color) {
    GameObject& go = Shape(PrimitiveType::Cube, name, parent, at, size, color);
    go.AddComponent<BoxCollider>();
    return go;
}

Stage DemoStage(const Vector3& eye, const Vector3& target, const Color& ambient) {
    RenderSettings::SetAmbientLight(ambient);
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->transform().SetPosition(eye);
    // The position has to be set first, since LookAt works out the direction from it.
    cameraGo->transform().LookAt(target);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    return {cameraGo->AddComponent<Camera>(), light};
}

}  // namespace content::kit
