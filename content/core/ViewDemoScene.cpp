// "ViewDemo": a character walking a circle with the cloak on "Fire1", the scene cameras on it (C cycles the
// chase, line-of-sight, orbit and offset cameras), the circular reveal at start, a billboard that faces the
// camera and a label anchored over the character. This file lists the instances and wires them; the character
// and the camera are prefabs below.
#include <memory>

#include "content/ContentRegistry.h"
#include "content/core/ViewDemoControls.h"
#include "content/kit/UiKit.h"
#include "core/BillboardBehaviour.h"
#include "core/CameraFollow.h"
#include "core/FishCamera.h"
#include "core/Invisibility_Cloak.h"
#include "core/MouseOrbitScript.h"
#include "core/OffsetCameraFollow.h"
#include "core/SetPositionWorldToScreenPoint.h"
#include "core/Test.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace content::core {
namespace {

using namespace engine;

// Registration and placement share these constants, so the two names cannot drift apart.
constexpr const char* kCharacterPrefab = "ViewDemoCharacter";
constexpr const char* kCameraPrefab = "ViewDemoCamera";

// `at` is local to the parent, so the shape follows when the parent is moved.
GameObject& Shape(const char* name, PrimitiveType type, Transform& parent, Vector3 at, Color color) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->GetComponent<MeshRenderer>()->material().SetColor(color);
    return *go;
}

// The two capsules share size and position, so swapping one model for the other does not shift the
// figure.
const bool character = ContentRegistry::AddPrefab({kCharacterPrefab, [](GameObject& root) {
    GameObject& normal = Shape("Geometry", PrimitiveType::Capsule, root.transform(), {0, 1, 0}, Color(0.2f, 0.4f, 0.9f, 1));
    GameObject& cloaked = Shape("Cloaked", PrimitiveType::Capsule, root.transform(), {0, 1, 0}, Color(0.35f, 0.35f, 0.45f, 1));
    auto* cloak = root.AddComponent<Invisibility_Cloak>();
    cloak->characterGeometry = &normal;
    cloak->characterCloaked = &cloaked;
    // The cloaked model wears the cloak's material, so its fading "_Tint" shows.
    cloak->cloakMaterial = std::make_shared<Material>("Cloak");
    // The new material replaces the one Shape tinted, so the same grey has to be given again.
    cloak->cloakMaterial->SetColor(Color(0.35f, 0.35f, 0.45f, 1));
    cloaked.GetComponent<MeshRenderer>()->SetSharedMaterial(cloak->cloakMaterial);
}});

// The four behaviours share one transform and would compete for it if they ran together;
// ViewDemoControls::Start leaves one enabled. Their targets are missing here because the character
// is known only to the scene, which sets them after placing both.
const bool camera = ContentRegistry::AddPrefab({kCameraPrefab, [](GameObject& root) {
    root.SetTag("MainCamera");
    root.AddComponent<Camera>();
    root.transform().SetPosition({0, 5, -12});
    root.AddComponent<CameraFollow>();
    root.AddComponent<FishCamera>();
    root.AddComponent<MouseOrbitScript>()->distance = 9.0f;
    root.AddComponent<OffsetCameraFollow>();
}});

void BuildViewDemo() {
    // Placed first, since the followers, the label and the controls below all take components from
    // it.
    GameObject& cam = Place(kCameraPrefab, nullptr, "Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform().SetLocalScale({4, 1, 4});
    ground->GetComponent<MeshRenderer>()->material().SetColor(Color(0.35f, 0.5f, 0.3f, 1));

    GameObject& walker = Place(kCharacterPrefab, nullptr, "Cloaked Character");
    // This is the circle's point for angle 0, where ViewDemoControls begins, so the walker does
    // not jump on the first frame.
    walker.transform().SetPosition({ViewDemoControls::kRadius, 0, 0});
    Transform& target = walker.transform();
    cam.GetComponent<CameraFollow>()->target = &target;
    cam.GetComponent<FishCamera>()->target = &target;
    cam.GetComponent<FishCamera>()->distance = 8.0f;
    cam.GetComponent<MouseOrbitScript>()->target = &target;
    cam.GetComponent<OffsetCameraFollow>()->target = &target;

    // A sign in the middle that keeps facing the camera.
    Transform& sign = GameObject::Create("Sign")->transform();
    Shape("Pillar", PrimitiveType::Cylinder, sign, {0, 1, 0}, Color(0.6f, 0.6f, 0.6f, 1));
    // The billboard sits on the board alone, so the pillar beneath does not turn with it.
    Shape("Board", PrimitiveType::Quad, sign, {0, 2.6f, 0}, Color(1, 0.8f, 0.2f, 1)).AddComponent<BillboardBehaviour>();

    Transform& canvas = ui::CreateScreenCanvas("Canvas").transform();
    // The zero position is only a start: the anchor component added below is what places the label
    // over the character.
    ui::RectTransform& rect = kit::MakeRect("CharacterLabel", canvas, {0, 0}, {320, 40});
    auto* text = rect.gameObject().AddComponent<ui::Text>();
    text->text = "Fire1: cloak   C: camera";
    text->fontSize = 22;
    text->alignment = ui::TextAnchor::MiddleCenter;
    // The label moves about the screen, so it must not catch pointer hits meant for something
    // else.
    text->raycastTarget = false;
    auto* anchor = rect.gameObject().AddComponent<SetPositionWorldToScreenPoint>();
    // This has to be the camera that draws the scene, or the label's screen point would not match
    // where the character appears.
    anchor->cam = cam.GetComponent<Camera>();
    anchor->refObject = &walker;

    GameObject::Create("CircleFade")->AddComponent<Test>();

    // The fields are filled while the scene is being built, ahead of Start. With `cameraModes`
    // still empty, Start would switch nothing off and all four cameras would stay enabled.
    auto* controls = GameObject::Create("ViewDemo")->AddComponent<ViewDemoControls>();
    controls->walker = &target;
    controls->camera = cam.GetComponent<Camera>();
    controls->cloak = walker.GetComponent<Invisibility_Cloak>();
    controls->label = anchor;
    // Entry 0 is the camera the demo starts with, as `currentMode` begins at 0.
    controls->cameraModes = {cam.GetComponent<CameraFollow>(), cam.GetComponent<FishCamera>(),
                             cam.GetComponent<MouseOrbitScript>(), cam.GetComponent<OffsetCameraFollow>()};
    // Paired with `cameraModes` by index, so both lists must keep the same order and length. A
    // mode with no name here is reported as an empty string.
    controls->modeNames = {"CameraFollow", "FishCamera", "MouseOrbitScript", "OffsetCameraFollow"};
}

// Only hands over the function. The prefabs it places by name must be registered by the time the
// scene is built, not before this line, so those in other source files can register in any order.
const bool registered = ContentRegistry::AddScene(order::kDemos + 75, "ViewDemo", BuildViewDemo);

}  // namespace
}  // namespace content::core
