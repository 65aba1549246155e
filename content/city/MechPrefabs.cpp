// "Mech": a walking mech on two legs with a cannon on each shoulder, a figure of assets/models/mech posed by
// the clips its AI plays. It chases the player from 60 units, stops at 30 and fires a shell from each cannon
// every 2 s; the hero's weapons reach it through its hit relay.
// "AntiAircraftGun": a gun on a turntable that follows its target within 120 units (it fires no shells).
#include "city/FlightSystem.h"
#include "city/MechEnemyAi.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/MechHitRelay.h"
#include "content/city/MechPrefabs.h"
#include "content/city/MechShell.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

void BuildShell(GameObject& root) {
    EnemyPart(PrimitiveType::Sphere, "Shell", root.transform(), {}, {0.35f, 0.35f, 0.7f}, {1.0f, 0.45f, 0.1f, 1.0f});
    root.AddComponent<MechShell>();
}

// Each clip the AI plays by name shows its pose clip from assets/animations/ on the figure's bones.
void AddClips(Animation& anim, const MechEnemyAi::AnimationClass& clips) {
    anim.playAutomatically = false;
    anim.AddClip(clips.idle, 2.0f, WrapMode::Loop, "mech_idle");
    anim.AddClip(clips.walk, 1.6f, WrapMode::Loop, "mech_walk");
    anim.AddClip(clips.run, 1.0f, WrapMode::Loop, "mech_run");
    // One pass per fire cycle, so the recoil comes once a salvo.
    anim.AddClip(clips.shootCanon, MechEnemyAi::kFireCycleSeconds, WrapMode::Once, "mech_shoot_canon");
    anim.AddClip(clips.shootRocket, MechEnemyAi::kFireCycleSeconds, WrapMode::Once, "mech_shoot_rocket");
    anim.AddClip(clips.death, 1.5f, WrapMode::ClampForever, "mech_death");
}

// A mech stands almost three times a man's height, so it keeps its limbs about twice as far as a pedestrian.
constexpr float kMechDetailDistance = 100.0f;

void BuildMech(GameObject& root) {
    root.SetTag(kEnemyTag);
    const Color dark(0.15f, 0.15f, 0.17f, 1.0f);
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({3.0f, 5.0f, 2.4f});
    box->SetCenter({0.0f, 2.5f, 0.0f});
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);

    // The body: a figure of rigid parts the size of its collider, the cannons on its shoulders moving with
    // the chest; far off the figure and its cannons draw as one shape.
    const FigureBuild figure = BuildFigure(root, FigureModel::Load("models/mech"));
    if (auto* lod = figure.root->GetComponent<LodGroup>()) lod->switchDistance = kMechDetailDistance;
    Transform* chest = figure.root->Find("Hips/Spine/Chest");
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at = root.transform().TransformPoint({1.4f * side, 4.5f, 0.9f});
        GameObject* cannon = EnemyPart(PrimitiveType::Cylinder, "Cannon", chest ? *chest : *figure.root, {},
                                       {0.35f, 0.9f, 0.35f}, dark);
        cannon->transform().SetPosition(at);
        cannon->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    auto* pose = root.AddComponent<FigurePose>();

    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = 1.5f;
    agent->height = 5.0f;
    agent->speed = 2.5f;
    agent->stoppingDistance = 2.0f;
    auto* mech = root.AddComponent<MechEnemyAi>();
    mech->animClipClass = {"death", "walk", "run", "idle", "shootCanon", "shootRocket"};
    auto* anim = root.AddComponent<Animation>();
    AddClips(*anim, mech->animClipClass);
    auto* poser = root.AddComponent<AnimationPose>();
    poser->animation = anim;
    poser->figure = pose;
    mech->anim = anim;
    mech->agent = agent;
    mech->health = {600, 600};
    mech->detectDiastance = 60.0f;
    mech->attackDistance = 30.0f;
    mech->bullet = {kMechShellPrefab, BuildShell};
    GameObject* flash = EnemyPart(PrimitiveType::Sphere, "MuzzleFlash", root.transform(), {0.0f, 4.6f, 2.2f},
                                  {2.8f, 0.6f, 0.6f}, {1.0f, 0.8f, 0.2f, 1.0f});
    flash->SetActive(false);
    mech->muzzleFlash = flash;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* point = GameObject::Create("ShellSpawn", &root.transform());
        point->transform().SetLocalPosition({1.4f * side, 4.5f, 2.4f});
        mech->spawnPoints.emplace_back(&point->transform());
    }
    root.AddComponent<MechHitRelay>()->mech = mech;
}

void BuildAntiAircraftGun(GameObject& root) {
    const Color olive(0.3f, 0.35f, 0.22f, 1.0f), dark(0.15f, 0.15f, 0.17f, 1.0f);
    EnemyPart(PrimitiveType::Cylinder, "Base", root.transform(), {0.0f, 0.4f, 0.0f}, {2.4f, 0.4f, 2.4f}, olive);
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({2.4f, 0.8f, 2.4f});
    box->SetCenter({0.0f, 0.4f, 0.0f});
    GameObject* turret = GameObject::Create("Turret", &root.transform());
    turret->transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    EnemyPart(PrimitiveType::Cube, "Mount", turret->transform(), {}, {1.2f, 0.8f, 1.2f}, olive);
    for (float side : {-0.3f, 0.3f}) {
        GameObject* barrel = EnemyPart(PrimitiveType::Cylinder, "Barrel", turret->transform(), {side, 0.2f, 1.3f},
                                       {0.18f, 1.2f, 0.18f}, dark);
        barrel->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    auto* gun = turret->AddComponent<MechEnemyAi>();
    gun->modelType = MechEnemyAi::ModelType::antiAircraft;
    gun->aiType = MechEnemyAi::AiType::Stationary;
    gun->player = MechEnemyAi::CurrentPlayer::jet;
    gun->isAlive = true;
    gun->health = {400, 400};
}

}  // namespace

void PlaceHeavyEnemies(const CityLayout& layout, Transform& hero) {
    const Pose& stand = layout.landmarks.gunStand;
    GameObject& gun = Place(kAntiAircraftGunPrefab);
    gun.transform().SetPositionAndRotation(stand.position, Quaternion::Euler(0.0f, stand.yaw, 0.0f));
    if (auto* plane = FindObjectOfType<FlightSystem>(true))
        if (auto* ai = gun.GetComponentInChildren<MechEnemyAi>()) ai->Target(&plane->transform());
    // The mech stands on the airfield, towards the city side of the runway.
    const Rect& field = layout.landmarks.airfield;
    GameObject& mech = Place(kMechPrefab);
    mech.transform().SetPositionAndRotation({(field.minX + layout.landmarks.runway.minX) * 0.5f, 0.0f, field.center().z},
                                            Quaternion::Euler(0.0f, -90.0f, 0.0f));
    mech.GetComponent<MechEnemyAi>()->Target(&hero);
}

namespace {

const bool registered = ContentRegistry::AddPrefab({kMechPrefab, BuildMech}) &&
                        ContentRegistry::AddPrefab({kMechShellPrefab, BuildShell}) &&
                        ContentRegistry::AddPrefab({kAntiAircraftGunPrefab, BuildAntiAircraftGun});

}  // namespace
}  // namespace content::city
