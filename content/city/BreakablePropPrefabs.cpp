// What stands at the layout's "BreakableProp" and "LightObject" spots: a wooden crate of four boards that the
// hero or a shot shatters (50 coins once it has gone), and a light object, a traffic cone (tagged "Cone") or
// a cardboard box, that the hero and a sliding cone push about until it settles again.
#include "city/AmbientKinematicBody.h"
#include "city/DestroyableStaticObject.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

GameObject* Shape(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const Color& colour, bool keepCollider) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    if (keepCollider && !go->GetComponent<Collider>()) go->AddComponent<BoxCollider>();
    if (auto* m = go->GetComponent<MeshRenderer>()) m->material().SetColor(colour);
    return go;
}

void Trigger(GameObject& root, const Vector3& size) {
    auto* trigger = root.AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(size);
    trigger->SetCenter({0.0f, size.y * 0.5f, 0.0f});
}

void BuildCrate(GameObject& root) {
    const Color wood(0.55f, 0.38f, 0.2f, 1.0f);
    GameObject* model = GameObject::Create("Model", &root.transform());
    // The boards are the crate's shape while whole and its pieces once it breaks.
    Shape(PrimitiveType::Cube, "BoardLeft", model->transform(), {-0.45f, 0.5f, 0.0f}, {0.1f, 1.0f, 1.0f}, wood, true);
    Shape(PrimitiveType::Cube, "BoardRight", model->transform(), {0.45f, 0.5f, 0.0f}, {0.1f, 1.0f, 1.0f}, wood, true);
    Shape(PrimitiveType::Cube, "BoardFront", model->transform(), {0.0f, 0.5f, 0.45f}, {0.8f, 1.0f, 0.1f}, wood, true);
    Shape(PrimitiveType::Cube, "BoardBack", model->transform(), {0.0f, 0.5f, -0.45f}, {0.8f, 1.0f, 0.1f}, wood, true);
    GameObject::Create("ActionEffect", &root.transform())->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Trigger(root, {1.4f, 1.2f, 1.4f});
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(10.0f);
    body->SetIsKinematic(true);
    auto* sound = root.AddComponent<AudioSource>();
    sound->playOnAwake = false;
    auto* prop = root.AddComponent<DestroyableStaticObject>();
    prop->collisionClips = {AudioClip::Load("vehicle_collision")};
}

void BuildLightObject(GameObject& root) {
    // Cones and boxes by turns; the shared random sequence is the traffic's and stays untouched.
    static int made = 0;
    const bool cone = (made++ % 2) == 0;
    if (cone) {
        root.SetTag("Cone");
        Shape(PrimitiveType::Cylinder, "Cone", root.transform(), {0.0f, 0.35f, 0.0f}, {0.4f, 0.35f, 0.4f},
              {1.0f, 0.45f, 0.05f, 1.0f}, false);
        Shape(PrimitiveType::Cube, "Foot", root.transform(), {0.0f, 0.03f, 0.0f}, {0.55f, 0.06f, 0.55f},
              {0.1f, 0.1f, 0.1f, 1.0f}, false);
    } else {
        Shape(PrimitiveType::Cube, "Box", root.transform(), {0.0f, 0.3f, 0.0f}, {0.6f, 0.6f, 0.6f},
              {0.7f, 0.6f, 0.4f, 1.0f}, false);
    }
    auto* solid = root.AddComponent<BoxCollider>();
    solid->SetSize(cone ? Vector3(0.5f, 0.7f, 0.5f) : Vector3(0.6f, 0.6f, 0.6f));
    solid->SetCenter({0.0f, cone ? 0.35f : 0.3f, 0.0f});
    Trigger(root, {1.0f, 1.0f, 1.0f});
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(cone ? 2.0f : 3.0f);
    body->SetIsKinematic(true);
    root.AddComponent<AmbientKinematicBody>();
}

const bool registered = ContentRegistry::AddPrefab({kinds::kBreakableProp, BuildCrate}) &&
                        ContentRegistry::AddPrefab({kinds::kLightObject, BuildLightObject});

}  // namespace
}  // namespace content::city
