// What the rifle shoots at and what a shot leaves: "ZombieTarget" (a zombie on a ragdoll: body tagged "Enemy",
// head tagged "Head"), "Bystander" (a `LOCAL`), "ExplosiveBarrel", "RifleBullet" (the bullet-camera bullet),
// "RifleTracer", "KillShotLabel", "BulletCameraRig" (its camera, five virtual cameras and the timeline) and
// "SideGameLevel" (level manager, UI manager and the caution screen's host).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/ragdoll/RagdollController.h"
#include "sidegame/BarrelExplosionScript.h"
#include "sidegame/BulletScript.h"
#include "sidegame/CameraFollowBullet.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/Hit_Body.h"

namespace content::sidegame {
namespace {

using namespace engine;

// Makes one body part as a child primitive whose tag tells a hit on the head from a hit on the
// body. The part starts with a kinematic Rigidbody, so physics does not move it while the person
// is alive and whole.
GameObject& Bone(const char* name, GameObject& parent, PrimitiveType shape, Vector3 pos, Vector3 scale,
                 const char* tag) {
    GameObject* bone = CreatePrimitive(shape, name, &parent.transform());
    bone->transform().SetLocalPosition(pos);
    bone->transform().SetLocalScale(scale);
    bone->SetTag(tag);
    auto* body = bone->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);  // animated until the ragdoll starts
    // A shape other than Sphere falls through to the capsule collider, so a box-shaped bone would
    // need a branch of its own.
    if (shape == PrimitiveType::Sphere) {
        bone->AddComponent<SphereCollider>();
    } else {
        bone->AddComponent<CapsuleCollider>();
    }
    return *bone;
}

// Shared recipe for people: two bones under the root, with the ragdoll and the health on the root
// itself. The mission prefabs get their bodies by building "ZombieTarget", so a change here
// reaches them as well as the bystander.
void Person(GameObject& root, CivilianType kind, Color color) {
    GameObject& body = Bone("Body", root, PrimitiveType::Capsule, {0, 0.8f, 0}, {0.6f, 0.8f, 0.6f}, "Enemy");
    GameObject& head = Bone("Head", root, PrimitiveType::Sphere, {0, 1.6f, 0}, {0.4f, 0.4f, 0.4f}, "Head");
    for (GameObject* part : {&body, &head}) {
        if (auto* renderer = part->GetComponent<MeshRenderer>()) renderer->material().SetColor("_Color", color);
        // "HitEffect" is registered further down, which works because the lookup happens when a
        // person is built, not while the prefabs are being registered. If the lookup fails, the
        // part gets no Hit_Body at all rather than one with an empty ParticleFlow.
        if (auto effect = PrefabRegistry::Find("HitEffect")) part->AddComponent<Hit_Body>()->ParticleFlow = *effect;
    }
    auto* ragdoll = root.AddComponent<ragdoll::RagdollController>();
    // The ragdoll works from this list, so a bone added above has to be added here too.
    ragdoll->bones = {&body.transform(), &head.transform()};
    auto* health = root.AddComponent<EnemyHealthManager>();
    health->civilianType = kind;
    health->health = 100;
}

// The constant exists to run the registration during static initialisation; the lambda waits until
// something builds the prefab.
const bool zombie = ContentRegistry::AddPrefab({"ZombieTarget", [](GameObject& root) {
    Person(root, CivilianType::ENEMEY, Color(0.35f, 0.6f, 0.3f, 1.0f));
    // Needs no null check because Person has just added the component. Mission people built from
    // this prefab set the flag back to false afterwards.
    root.GetComponent<EnemyHealthManager>()->destroyOnKill = true;
}});

// A bystander's body carries the same "Enemy" tag as a zombie's, so the tag cannot tell them
// apart; civilianType does. destroyOnKill keeps its default here.
const bool bystander = ContentRegistry::AddPrefab({"Bystander", [](GameObject& root) {
    Person(root, CivilianType::LOCAL, Color(0.3f, 0.45f, 0.85f, 1.0f));
}});

const bool barrel = ContentRegistry::AddPrefab({"ExplosiveBarrel", [](GameObject& root) {
    AddPrimitiveMesh(root, PrimitiveType::Cylinder);
    if (auto* renderer = root.GetComponent<MeshRenderer>()) renderer->material().SetColor("_Color", Color::red);
    root.AddComponent<CapsuleCollider>();
    auto* script = root.AddComponent<BarrelExplosionScript>();
    // The blast radius is a number of its own, not derived from the size of the fire sphere below,
    // so changing one leaves the other as it was.
    script->radius = 4.0f;
    GameObject* fire = CreatePrimitive(PrimitiveType::Sphere, "Fire", &root.transform());
    fire->transform().SetLocalScale({2, 2, 2});
    if (auto* renderer = fire->GetComponent<MeshRenderer>()) {
        renderer->material().SetColor("_Color", Color(1.0f, 0.55f, 0.1f, 1.0f));
    }
    // The fire is part of the barrel and starts hidden; the script receives this very child, not a
    // prefab to spawn.
    fire->SetActive(false);
    script->fireParticle = fire;
}});

const bool bullet = ContentRegistry::AddPrefab({"RifleBullet", [](GameObject& root) {
    // The mesh is a child so that its flattening scale stays off the root, which carries the
    // script.
    GameObject* mesh = CreatePrimitive(PrimitiveType::Capsule, "FirstPart", &root.transform());
    mesh->transform().SetLocalScale({0.05f, 0.05f, 0.15f});
    auto* script = root.AddComponent<BulletScript>();
    script->firstPart = mesh;
    script->bulletSpeed = 1.5f;
    script->lifeTime = 3.0f;
    // Looked up at build time like the hit effect; without the label prefab, uiKill keeps its
    // default.
    if (auto label = PrefabRegistry::Find("KillShotLabel")) script->uiKill = *label;
    script->bulletCameraAsset = TimelineAsset::Load("timelines/bullet_camera");
}});

// A bare mesh: nothing here moves it or removes it.
const bool tracer = ContentRegistry::AddPrefab({"RifleTracer", [](GameObject& root) {
    AddPrimitiveMesh(root, PrimitiveType::Sphere);
    root.transform().SetLocalScale({0.05f, 0.05f, 0.05f});
}});

const bool label = ContentRegistry::AddPrefab(kit::CanvasPrefab("KillShotLabel", 15, [](ui::CanvasGroup& canvas) {
    ui::Text& text = kit::MakeLabel("Text", canvas.transform(), "HEADSHOT", {0, 0}, {320, 60}, 36);
    text.color = kit::colors::kAccent;
    // Keeps the label from catching clicks meant for the UI beneath it.
    text.raycastTarget = false;
}));

const bool hitEffect = ContentRegistry::AddPrefab({"HitEffect", [](GameObject& root) {
    GameObject* drop = CreatePrimitive(PrimitiveType::Sphere, "Blood", &root.transform());
    drop->transform().SetLocalScale({0.15f, 0.15f, 0.15f});
    if (auto* renderer = drop->GetComponent<MeshRenderer>()) renderer->material().SetColor("_Color", Color(0.6f, 0, 0, 1));
    // Each effect schedules its own removal one second after being built, so whoever spawns it
    // need not clean up. Building it onto a longer-lived object would remove that object too.
    engine::Destroy(&root, 1.0f);
}});

const bool bulletCamera = ContentRegistry::AddPrefab({"BulletCameraRig", [](GameObject& root) {
    auto* camera = root.AddComponent<Camera>();
    // The rig's camera and its five virtual cameras all start disabled, so building the rig does
    // not change the view.
    camera->SetEnabled(false);
    auto* director = root.AddComponent<PlayableDirector>();
    auto* rig = root.AddComponent<CameraFollowBullet>();
    rig->playableDirector = director;
    // Both fields share one timeline, the same one the bullet prefab loads; a separate shot for
    // the first level means splitting this assignment.
    rig->cameraLevel1PlayableAssest = rig->otherLevelsPlayableAssest = TimelineAsset::Load("timelines/bullet_camera");
    GameObject* group = GameObject::Create("VirtualCameras", &root.transform());
    for (int i = 1; i <= 5; ++i) {
        GameObject* cam = GameObject::Create("Cam" + std::to_string(i), &group->transform());
        // Spreads the cameras evenly around the middle one: i = 1 gives x = -3, i = 3 gives 0 and
        // i = 5 gives 3, all one unit up and two back.
        cam->transform().SetLocalPosition({static_cast<float>(i - 3) * 1.5f, 1.0f, -2.0f});
        auto* virtualCam = cam->AddComponent<Camera>();
        virtualCam->SetEnabled(false);
        rig->virtualCamera.emplace_back(virtualCam);
    }
    GameObject* effect = GameObject::Create("BulletEffect", &root.transform());
    rig->bulletEffect = effect;
}});

const bool level = ContentRegistry::AddPrefab({"SideGameLevel", [](GameObject& root) {
    root.AddComponent<GameManager>();
    root.AddComponent<GamePlayUIHandler>();
    root.AddComponent<GamePlayTipHandler>();
}});

}  // namespace
}  // namespace content::sidegame
