/*
 * Builds the object trees of the side-quest prefabs in code and registers them with the content
 * registry during static initialization. Small helpers make the recurring parts (a trigger box, a
 * coloured shape, a sound source), and each builder hangs them under the root it is given and then
 * wires the components to each other. Nothing here is given a place in the world: the builders set
 * only local offsets and sizes. Much of what they make starts inactive or disabled, so that a
 * quest, a vehicle or a marker does nothing until it is switched on. The quest index (0 speed, 1
 * helicopter, 2 car checkpoints) ties the names, instructions, start markers and quest list
 * together.
 */
#include "content/quests/SideQuests.h"

#include <cmath>
#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/hudmarker/HudMarkerTarget.h"
#include "platform/minimap/MapItem.h"
#include "platform/shooterkit/HelicopterController.h"
#include "quests/Arrow.h"
#include "quests/CheckPoint.h"
#include "quests/Checkpoints.h"
#include "quests/ConstantValues.h"
#include "quests/DeathArea.h"
#include "quests/HelicopterEntry.h"
#include "quests/IntroQuestCarCheckpoint.h"
#include "quests/IntroQuestCheckpoint.h"
#include "quests/MostWantedQuestTrigger.h"
#include "quests/OW_Water.h"
#include "quests/QuestObject.h"
#include "quests/QuestObjects.h"
#include "quests/Quests.h"
#include "quests/QuestsManager.h"
#include "quests/SpeedQuestObject.h"

namespace content::quests {
namespace {

using namespace engine;

// Number of points on the route of quest 2, driven by car; the next constant is the same for quest
// 1, flown by helicopter.
constexpr int kCarRoutePoints = 4;
constexpr int kHeliRoutePoints = 4;
// The speed quest asks for this car speed (the controller's units) for 3 to 9 s.
constexpr float kTargetSpeed = 30.0f;
constexpr int kMostWantedLevel = 2;

// Makes a child object whose trigger box stands on the object's origin instead of being centred on
// it. The centre is lifted by half the height: a size.y of 4 gives a centre at 2, so the box
// covers 0 to 4 and the object can be placed at ground level.
GameObject& Trigger(const std::string& name, Transform* parent, Vector3 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    go->SetLayer(2);  // "Ignore Raycast": the camera and the rope pass through
    return *go;
}

// The shape goes on a child of its own, so its scale and offset leave the owner's transform and
// trigger box untouched. The colour is set only when the child has a MeshRenderer after the mesh
// is added.
void Visual(GameObject& owner, PrimitiveType type, Vector3 localPos, Vector3 scale, const Color& color) {
    GameObject* v = GameObject::Create("Visual", &owner.transform());
    v->transform().SetLocalPosition(localPos);
    v->transform().SetLocalScale(scale);
    AddPrimitiveMesh(*v, type);
    if (auto* r = v->GetComponent<MeshRenderer>()) r->material().SetColor(color);
}

// Each sound gets its own named child, so several sources can hang under one owner. With
// playOnAwake off, the source stays silent until something plays it.
AudioSource* Sound(GameObject& owner, const std::string& name, std::shared_ptr<const AudioClip> clip, bool loop = false) {
    GameObject* go = GameObject::Create(name, &owner.transform());
    auto* source = go->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

// Two boxes along local +Z, the way the arrow points: a long narrow shaft and a short wide head.
// With a unit cube the shaft runs from -0.15 to 0.95 and the head from 0.85 to 1.15, so they
// overlap and show no gap. Both the guide arrow in the side quests and the separate arrow prefab
// use it.
void ArrowVisual(GameObject& go, const Color& color) {
    Visual(go, PrimitiveType::Cube, {0, 0, 0.4f}, {0.25f, 0.12f, 1.1f}, color);
    Visual(go, PrimitiveType::Cube, {0, 0, 1.0f}, {0.6f, 0.12f, 0.3f}, color);
}

// --- "SideQuests": the manager, its quests, start markers, routes and guide arrow ---

void BuildSideQuests(GameObject& root) {
    auto* manager = root.AddComponent<QuestsManager>();
    manager->MostWantedLevel = kMostWantedLevel;
    manager->checkpointCollectionSound = Sound(root, "CheckpointSound", AudioClip::Load("sfx_checkpoint"));
    manager->cashSound = Sound(root, "CashSound", AudioClip::Load("cash"));

    GameObject* markersGo = GameObject::Create("QuestObjects", &root.transform());
    auto* markers = markersGo->AddComponent<QuestObjects>();
    // Both arrays are read by quest index, so their order must match the i == 0, 1 and 2 cases in
    // the loops below.
    const char* logs[] = {"SpeedQ", "HelicopterQ", "CheckpointQ"};
    const char* instructions[] = {"KEEP YOUR SPEED IN THE ZONE", "FLY THROUGH ALL THE CHECKPOINTS",
                                  "DRIVE THROUGH THE CHECKPOINTS"};
    for (int i = 0; i < 3; ++i) {
        if (i == 1) continue;  // the helicopter quest starts from the helicopter itself
        GameObject& marker = Trigger(std::string("Start") + logs[i], &markersGo->transform(), {7.0f, 4.0f, 5.0f});
        // Of the start markers, only the checkpoint quest's carries this tag.
        if (i == 2) marker.SetTag(QuestObject::kCheckpointQuestTag);
        Visual(marker, PrimitiveType::Cylinder, {0, 1.5f, 0}, {5.0f, 1.5f, 5.0f}, Color(0.2f, 0.8f, 1.0f, 0.45f));
        auto* start = marker.AddComponent<QuestObject>();
        // The index is stored on the marker because its place in the marker list does not give it:
        // with quest 1 skipped, the list holds quest 0 at position 0 and quest 2 at position 1.
        start->QuestIndex = i;
        start->Root_ = markers;
        markers->QuestObject_.emplace_back(start);
    }
    // Unlike the markers, all three quests are added in order, so the quest with index i is at
    // Quests_[i].
    for (int i = 0; i < 3; ++i) {
        GameObject* questGo = GameObject::Create(std::string("Quest") + logs[i], &root.transform());
        auto* quest = questGo->AddComponent<Quests>();
        quest->AnalyticLog = logs[i];
        quest->QuestInstruction = instructions[i];
        manager->Quests_.emplace_back(quest);
        if (i == 0) {
            // The zone is a strip reaching mostly ahead of the quest object: centred at z 180 and
            // 400 long, it runs from -20 to 380, with 15 to each side and from 0 to 8 in height.
            auto* zone = questGo->AddComponent<BoxCollider>();
            zone->SetIsTrigger(true);
            zone->SetSize({30.0f, 8.0f, 400.0f});
            zone->SetCenter({0.0f, 4.0f, 180.0f});
            // This box is added by hand and not through Trigger, so it needs the same layer set
            // here.
            questGo->SetLayer(2);
            questGo->AddComponent<SpeedQuestObject>()->TargetSpeed = kTargetSpeed;
        } else {
            auto* route = questGo->AddComponent<Checkpoints>();
            const int points = i == 1 ? kHeliRoutePoints : kCarRoutePoints;
            // The order of creation is the order of the route, as Points is filled in step with p.
            // No position is set, so all points of a route start at the quest's own origin.
            for (int p = 0; p < points; ++p) {
                GameObject& point = Trigger("Point" + std::to_string(p), &questGo->transform(), {9.0f, 6.0f, 9.0f});
                Visual(point, PrimitiveType::Cylinder, {0, 3.0f, 0}, {8.0f, 3.0f, 8.0f}, Color(1.0f, 0.8f, 0.1f, 0.45f));
                point.AddComponent<CheckPoint>()->Parent = route;
                route->Points.emplace_back(&point.transform());
            }
            // The helicopter quest is in Quests_ as well; this is a second, direct reference to
            // it.
            if (i == 1) manager->HelicopterQuest = quest;
        }
        // Done last, once the quest's components and points are wired. Its zone or checkpoints are
        // children or components of this object, so they stay off along with it.
        questGo->SetActive(false);
    }
    GameObject* arrow = GameObject::Create("GuideArrow", &root.transform());
    ArrowVisual(*arrow, Color(0.2f, 0.9f, 0.3f, 1.0f));
    arrow->AddComponent<Arrow>();
}

// --- "QuestHelicopter": a helicopter with its kit controller, hull and entry trigger ---

void BuildQuestHelicopter(GameObject& root) {
    auto* body = root.AddComponent<Rigidbody>();
    // Kinematic and without gravity, the parked helicopter is not moved by forces or collisions.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    GameObject* hull = GameObject::Create("Hull", &root.transform());
    // The tag sits on the hull, the object with the solid box, not on the root.
    hull->SetTag(ConstantValues::PlayerHelicopterTag);
    auto* box = hull->AddComponent<BoxCollider>();
    box->SetCenter({0.0f, 1.3f, 0.0f});
    // The same size and 1.3 height are passed to the visible body below, so change them together
    // to keep the collision box on the hull that is seen.
    box->SetSize({2.0f, 2.0f, 8.0f});
    BuildVehicleBody(root, {VehicleShape::Helicopter, Color(0.85f, 0.45f, 0.1f, 1.0f), {2.0f, 2.0f, 8.0f}, 0.0f, 1.3f});
    auto* controller = root.AddComponent<shooter_kit::HelicopterController>();
    // Off from the start; the entry trigger below holds the pointer to this controller.
    controller->SetEnabled(false);
    // Wider than the 2 by 8 hull, so it can be entered from beside it: 9 by 11 leaves 3.5 on each
    // side and 1.5 at each end.
    GameObject& entry = Trigger("Entry", &root.transform(), {9.0f, 3.0f, 11.0f});
    entry.AddComponent<HelicopterEntry>()->HelicopterController_ = controller;
    GameObject* rig = GameObject::Create("HelicopterCamera", &root.transform());
    auto* freeLook = rig->AddComponent<platform::camerarig::FreeLookCamera>();
    freeLook->followOffset = {0.0f, 6.0f, -16.0f};
    rig->SetActive(false);
}

// --- "IntroQuest": the caller, the policeman, the checkpoints and the markers of the intro ---

void BuildIntroQuest(GameObject& root) {
    Transform& t = root.transform();
    GameObject* caller = GameObject::Create("Caller", &t);
    BuildFigure(*caller, FigureModel::Load("models/pedestrian_broad"));
    caller->SetActive(false);
    GameObject* cop = GameObject::Create("IntroCop", &t);
    BuildFigure(*cop, FigureModel::Load("models/police_officer"));
    cop->SetActive(false);
    GameObject* checkpoints = GameObject::Create("Checkpoints", &t);
    for (const char* name : {"Destination", "CopArea", "BackAtCaller", "AtCar"})
        GameObject::Create(name, &checkpoints->transform());
    // The triggers below are parented by looking these areas up by name, so the areas must already
    // exist and the spellings must match.
    Transform& cps = checkpoints->transform();
    // The parking bay on the sidewalk: the car must be up over the kerb to stop here.
    Trigger(IntroQuestCheckpoint::kGetOutCarTrigger, cps.Find("Destination"), {3.0f, 5.0f, 7.0f})
        .AddComponent<IntroQuestCheckpoint>();
    Trigger("CallerTrigger", cps.Find("Destination"), {16.0f, 4.0f, 30.0f}).AddComponent<IntroQuestCheckpoint>();
    GameObject& copTrigger = Trigger("CopTrigger", cps.Find("CopArea"), {16.0f, 4.0f, 10.0f});
    copTrigger.AddComponent<IntroQuestCheckpoint>();
    GameObject& paid = Trigger("PaidTrigger", cps.Find("BackAtCaller"), {16.0f, 4.0f, 10.0f});
    paid.AddComponent<IntroQuestCheckpoint>();
    Trigger("CarTrigger", cps.Find("AtCar"), {6.5f, 3.0f, 7.5f}).AddComponent<IntroQuestCarCheckpoint>();
    // Switching an area off also switches off the triggers under it. CopArea is left out of the
    // list and stays active.
    for (const char* name : {"Destination", "BackAtCaller", "AtCar"}) cps.Find(name)->gameObject().SetActive(false);
    for (int i = 0; i < 5; ++i) {
        GameObject* marker = GameObject::Create("NavMarker" + std::to_string(i), &t);
        // The marker object stays active and only its HUD component is off, so showing one means
        // enabling the component.
        marker->AddComponent<platform::hudmarker::HudMarkerTarget>()->SetEnabled(false);
    }
    GameObject::Create("PlayerNewPos", &t);
}

// The lambda exists to give the constant a value, which makes the registrations run before main
// uses the registry. The last entry needs no builder function, as its whole content is the arrow
// shape drawn on the root.
const bool registered = [] {
    ContentRegistry::AddPrefab({kSideQuestsPrefab, BuildSideQuests});
    ContentRegistry::AddPrefab({kQuestHelicopterPrefab, BuildQuestHelicopter});
    ContentRegistry::AddPrefab({kIntroQuestPrefab, BuildIntroQuest});
    ContentRegistry::AddPrefab({kGuideArrowPrefab, [](GameObject& root) { ArrowVisual(root, Color(1.0f, 0.85f, 0.1f, 1.0f)); }});
    return true;
}();

}  // namespace
}  // namespace content::quests
