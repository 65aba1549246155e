// "Mech": a walking mech on two legs with a cannon on each shoulder. It chases the player from 60 units, stops
// at 30 and fires a shell from each cannon every 2 s; the hero's weapons reach it through its hit relay.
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
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content::city {
namespace {

using namespace engine;

void BuildShell(GameObject& root) {
    EnemyPart(PrimitiveType::Sphere, "Shell", root.transform(), {}, {0.35f, 0.35f, 0.7f}, {1.0f, 0.45f, 0.1f, 1.0f});
    root.AddComponent<MechShell>();
}

void AddClips(Animation& anim, const MechEnemyAi::AnimationClass& clips) {
    anim.playAutomatically = false;
    anim.AddClip(clips.idle, 1.0f, WrapMode::Loop);
    anim.AddClip(clips.walk, 1.2f, WrapMode::Loop);
    if (!clips.shootCanon.empty()) anim.AddClip(clips.shootCanon, 0.5f, WrapMode::Once);
    if (!clips.death.empty()) anim.AddClip(clips.death, 1.5f, WrapMode::ClampForever);
}

void BuildMech(GameObject& root) {
    root.SetTag(kEnemyTag);
    const Color armour(0.35f, 0.38f, 0.42f, 1.0f), dark(0.15f, 0.15f, 0.17f, 1.0f);
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({3.0f, 5.0f, 2.4f});
    box->SetCenter({0.0f, 2.5f, 0.0f});
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    EnemyPart(PrimitiveType::Cube, "LegLeft", root.transform(), {-0.8f, 1.2f, 0.0f}, {0.6f, 2.4f, 0.8f}, dark);
    EnemyPart(PrimitiveType::Cube, "LegRight", root.transform(), {0.8f, 1.2f, 0.0f}, {0.6f, 2.4f, 0.8f}, dark);
    EnemyPart(PrimitiveType::Cube, "Torso", root.transform(), {0.0f, 3.4f, 0.0f}, {2.6f, 1.8f, 2.0f}, armour);
    EnemyPart(PrimitiveType::Cube, "Cockpit", root.transform(), {0.0f, 3.8f, 1.05f}, {1.2f, 0.5f, 0.1f},
              {0.2f, 0.6f, 0.9f, 1.0f});

    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->radius = 1.5f;
    agent->height = 5.0f;
    agent->speed = 2.5f;
    agent->stoppingDistance = 2.0f;
    auto* mech = root.AddComponent<MechEnemyAi>();
    mech->animClipClass = {"death", "walk", "run", "idle", "shootCanon", "shootRocket"};
    auto* anim = root.AddComponent<Animation>();
    AddClips(*anim, mech->animClipClass);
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
        GameObject* cannon = EnemyPart(PrimitiveType::Cylinder, "Cannon", root.transform(), {1.4f * side, 4.5f, 0.9f},
                                       {0.35f, 0.9f, 0.35f}, dark);
        cannon->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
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
