// The career's scene objects: "CareerMissionGiver" (a giver figure with its animator and its mission, the
// hero's start, the start trigger, the location marker and the poses of the conversation), "CareerConversation"
// (the conversation screen on the HUD), "ConversationCamera", "ConversationDummyHero" (the hero's stand-in in
// the conversation), "QuestPrompts" (the location and vehicle prompts) and "QuestManagerSwitch".
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionEnd.h"
#include "quests/EnableQuestManagerBasedOnMode.h"
#include "quests/EnableQuestManagerBasedOnSelectedMode.h"
#include "quests/MissionStartTrigger.h"
#include "quests/PromptToGoInRobotModeOnLocationReached.h"
#include "quests/PromptToGoRobotWhenGettingInQuestCar.h"

namespace content::quests {
namespace {

using namespace engine;
using kit::MakeButton;
using kit::MakeLabel;
using kit::MakeRect;

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kMarkerHeight = 3.0f;

GameObject& Child(const char* name, Transform& parent, const Vector3& local, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    return *go;
}

Animator& Figure(GameObject& root, const char* model) {
    GameObject* body = GameObject::Create("Body", &root.transform());
    BuildFigure(*body, FigureModel::Load(model));
    body->AddComponent<FigurePose>();
    return *root.AddComponent<Animator>("animators/conversation");
}

// Local frame of a giver: it stands at the origin facing +X, where the hero comes along the sidewalk from;
// the conversation is seen from +Z.
void BuildGiver(GameObject& root) {
    Transform& t = root.transform();
    auto* mission = root.AddComponent<CareerModeMission>();
    GameObject& figure = Child("Giver", t, {0, 0, 0}, 90.0f);
    mission->missionGiverAnimator = &Figure(figure, "models/police_officer");
    mission->playerStartingPosition = &Child("PlayerStart", t, {8.0f, 0, 0}, -90.0f).transform();
    mission->dummyPlayerDialoguePosition = &Child("DummyPose", t, {1.6f, 0, 0}, -90.0f).transform();
    mission->dialogueCameraPosition = &Child("CameraPose", t, {0.8f, 1.7f, 4.5f}, 180.0f).transform();

    GameObject& trigger = Child("StartTrigger", t, {3.0f, 1.5f, 0});
    trigger.SetLayer(kIgnoreRaycastLayer);
    auto* box = trigger.AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.5f, 3.0f, 4.0f});
    trigger.AddComponent<MissionStartTrigger>();
    mission->missionStartTrigger = &trigger;

    // The marker of where the mission leads; placed by the scene, shown at the first dialogue continue.
    GameObject& target = Child("Target", t, {-12.0f, 0, 0});
    GameObject* marker = GameObject::Create("Marker", &target.transform());
    marker->transform().SetLocalPosition({0, kMarkerHeight * 0.5f, 0});
    marker->transform().SetLocalScale({1.5f, kMarkerHeight * 0.5f, 1.5f});
    AddPrimitiveMesh(*marker, PrimitiveType::Cylinder);
    if (auto* renderer = marker->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.2f, 0.8f, 1.0f, 0.6f));
    mission->targetLocationTransform = &target.transform();
    root.AddComponent<CareerModeMissionEnd>();
}

const bool giver = ContentRegistry::AddPrefab({"CareerMissionGiver", BuildGiver});

const bool conversation = ContentRegistry::AddPrefab(kit::UiPrefab("CareerConversation", [](GameObject& root) {
    Transform& t = root.transform();
    auto box = [&](const char* name, Vector2 pos) -> GameObject& {
        Transform& rect = MakeRect(name, t, pos, {560, 150});
        kit::MakePanel("Background", rect, kit::colors::kNote);
        MakeLabel("Line", rect, "", {0, 0}, {530, 120}, 24);
        rect.gameObject().SetActive(false);
        return rect.gameObject();
    };
    MakeLabel("MissionName", t, "", {0, 320}, {700, 44}, 32);
    box("GiverLine", {-300, -230});
    box("PlayerLine", {300, -230});
    MakeButton("Skip", t, "SKIP", {540, -320}, {160, 56}, {});
    root.SetActive(false);
}));

const bool camera = ContentRegistry::AddPrefab({"ConversationCamera", [](GameObject& root) {
    auto* cam = root.AddComponent<Camera>();
    cam->depth = 20.0f;
    root.SetActive(false);
}});

const bool dummy = ContentRegistry::AddPrefab({"ConversationDummyHero", [](GameObject& root) {
    Figure(root, "models/hero_classic");
    root.SetActive(false);
}});

const bool prompts = ContentRegistry::AddPrefab({"QuestPrompts", [](GameObject& root) {
    root.AddComponent<PromptToGoInRobotModeOnLocationReached>();
    root.AddComponent<PromptToGoRobotWhenGettingInQuestCar>();
}});

const bool switches = ContentRegistry::AddPrefab({"QuestManagerSwitch", [](GameObject& root) {
    root.SetActive(false);
    root.AddComponent<EnableQuestManagerBasedOnSelectedMode>();
    root.AddComponent<EnableQuestManagerBasedOnMode>();
}});

}  // namespace
}  // namespace content::quests
