// "HeadQuarters": the pad and board of the hero's headquarters, its arrival trigger and the arrival cut-scene
// seen from above. The cut-scene's end shows the hero again and gives the HUD back.
#include <algorithm>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/quests/HeadQuarters.h"
#include "content/quests/HeadQuartersEntrance.h"
#include "core/UIManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "quests/HeadQuartersLocationTriggered.h"

namespace content::quests {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

// Adds one coloured primitive under `parent`. The offset and scale are local, so the shapes move
// and turn with the headquarters when it is placed.
void Shape(const char* name, Transform& parent, PrimitiveType type, const Vector3& at, const Vector3& scale,
           const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    AddPrimitiveMesh(*go, type);
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
}

// Assembles the prefab in dependency order: the arrival script first, then the trigger that points
// to it, then the cut-scene view, and last the two listeners that join them. An entry raises
// eventOnTrigger, which shows the view; the director's stop hides it again.
void BuildHeadQuarters(GameObject& root) {
    Transform& t = root.transform();
    // The pad is flat enough to walk over; the posts and the board stand at its back.
    Shape("Pad", t, PrimitiveType::Cylinder, {0, 0.02f, 0}, {4.0f, 0.02f, 4.0f}, Color(0.15f, 0.35f, 0.85f, 1));
    // Wider than the pad but with a lower top, so just its rim shows around the pad.
    Shape("Ring", t, PrimitiveType::Cylinder, {0, 0.01f, 0}, {4.6f, 0.01f, 4.6f}, Color(0.95f, 0.8f, 0.2f, 1));
    Shape("PostLeft", t, PrimitiveType::Cube, {-1.6f, 1.4f, -2.2f}, {0.2f, 2.8f, 0.2f}, Color(0.2f, 0.2f, 0.25f, 1));
    Shape("PostRight", t, PrimitiveType::Cube, {1.6f, 1.4f, -2.2f}, {0.2f, 2.8f, 0.2f}, Color(0.2f, 0.2f, 0.25f, 1));
    Shape("Board", t, PrimitiveType::Cube, {0, 2.6f, -2.2f}, {3.6f, 0.9f, 0.1f}, Color(0.1f, 0.2f, 0.55f, 1));

    auto* arrival = root.AddComponent<HeadQuartersLocationTriggered>();
    GameObject* trigger = GameObject::Create("ArrivalTrigger", &t);
    trigger->SetLayer(kIgnoreRaycastLayer);
    trigger->transform().SetLocalPosition({0, 1.5f, 0});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Centred 1.5 up, the box reaches from the ground to 3 and 2 out to each side, which leaves
    // the posts at z = -2.2 behind it.
    box->SetSize({4, 3, 4});
    trigger->AddComponent<HeadQuartersEntrance>()->arrival = arrival;

    // The cut-scene: the pad from above and in front while the hero goes inside.
    GameObject* view = GameObject::Create("ArrivalCutscene", &t);
    view->transform().SetLocalPosition({0, 5, 10});
    // LookAt takes a world point, hence the TransformPoint. The view is a child of the root, so
    // its aim at the pad holds when the root is moved afterwards.
    view->transform().LookAt(t.TransformPoint({0, 1, 0}));
    view->AddComponent<Camera>()->depth = 10.0f;
    auto* director = view->AddComponent<PlayableDirector>();
    if (!director->LoadAsset("timelines/headquarters_arrival"))
        Debug::LogWarning("[quest] no timeline for the headquarters arrival; it shows for its default length");
    // Kept inactive until an arrival, so its camera does not draw over the game. Activating it is
    // all the listener below does to start the cut-scene.
    view->SetActive(false);

    // Both listeners capture Refs and test them when called, since the objects may be gone by
    // then.
    arrival->eventOnTrigger.AddListener([ref = Ref<GameObject>(view)] {
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
        if (ref) ref->SetActive(true);
    });
    // Undoes the arrival step: the canvases hidden there come back here, so the HUD stays hidden
    // if the director never stops.
    director->stopped.AddListener([cutscene = Ref<GameObject>(view), hq = Ref<HeadQuartersLocationTriggered>(arrival)](
                                      PlayableDirector&) {
        if (cutscene) cutscene->SetActive(false);
        if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(true);
        if (hq) hq->EnableRobot();
    });
}

// The initialiser exists for its side effect, registering the prefab during static initialisation.
const bool registered = ContentRegistry::AddPrefab({std::string(kHeadQuartersPrefab), BuildHeadQuarters});

}  // namespace

GameObject& PlaceHeadQuarters(GameObject& openWorldMode, const city::CityLayout& layout, Vector3 home) {
    GameObject& hq = Place(kHeadQuartersPrefab, &openWorldMode.transform());
    Vector3 across = home - Vector3(kHeadQuartersAcross, 0, 0);
    const city::Rect& quay = layout.landmarks.quay;
    const bool onQuay = quay.width() > 0.0f && quay.Contains(across.x, across.z);
    // Keeps the start's z but centres the pad on the quay's width: with the start at x = 20,
    // `across` is x = 3, and a quay from 0 to 8 moves it to 4.
    if (onQuay) across = {(quay.minX + quay.maxX) * 0.5f, 0.0f, home.z};
    const bool onSidewalk = std::any_of(layout.sidewalks.begin(), layout.sidewalks.end(),
                                        [&](const city::Rect& walk) { return walk.Contains(across.x, across.z); });
    // Its front (+z) faces the start.
    if (onQuay || onSidewalk) hq.transform().SetPositionAndRotation(across, Quaternion::Euler(0, 90, 0));
    else hq.transform().SetPositionAndRotation(home - Vector3(0, 0, kHeadQuartersBehind), Quaternion::identity);
    return hq;
}

}  // namespace content::quests
