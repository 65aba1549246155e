// The cars the hero gets into, registered as prefabs: "ParkedCar" (a saloon), "ParkedTaxi" and "ParkedVan",
// "ParkedCarWithDriver" (a saloon with an NPC at the wheel) and "PlayerCar" (the player's own car, with a
// health pool of 100 on the power bar). Each is a parked traffic body (heavy, frozen, controller off) with four
// wheel colliders and their meshes, static traffic wheels, a hinged left door, a door trigger tagged
// "HandleTrigger", entrance, sit and exit points, six walk points round the car, brake and reverse lights and
// an engine sound.
#include <string>

#include "city/CarAudio.h"
#include "city/CarController.h"
#include "city/VehicleCollisionController.h"
#include "city/CarUserControl.h"
#include "city/DriveVehicleScript.h"
#include "city/DriveVehicleTrafficCar.h"
#include "city/NPCDriver.h"
#include "city/PlayerCarHealth.h"
#include "city/PreventVehicleFromBeingPushedAway.h"
#include "city/VehicleBodyReferences.h"
#include "city/VehicleComponents.h"
#include "city/VehicleWayPoints.h"
#include "content/ContentRegistry.h"
#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LampGlow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "hero/Health.h"
#include "hero/PlayerHealth.h"

namespace content::city {
namespace {

using namespace engine;

struct CarLook {
    VehicleShape shape;
    Color paint;
    Vector3 size;  // body width, height, length
    float cabinHeight;
};

constexpr float kWheelRadius = 0.36f;
constexpr float kTrafficMass = 2500.0f;
constexpr float kCarHealth = 100.0f;
constexpr float kPlayerVehicleHealth = 2000.0f;
constexpr float kPlayerVehicleMass = 800.0f;

GameObject& Mesh(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* go = CreatePrimitive(type, name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
    return *go;
}

Transform& Point(const char* name, Transform& parent, const Vector3& at, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return go->transform();
}

Light& CarLight(const char* name, Transform& parent, const Vector3& at, const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* light = go->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = color;
    light->range = 4.0f;
    light->intensity = 0.0f;
    light->SetEnabled(false);
    return *light;
}

AudioSource& Sound(GameObject& root, const char* clip) {
    auto* source = root.AddComponent<AudioSource>();
    source->clip = AudioClip::Load(clip);
    source->playOnAwake = false;
    return *source;
}

void BuildCar(GameObject& root, const CarLook& look) {
    root.SetTag("TrafficCar");
    const float halfW = look.size.x / 2.0f;
    const float halfL = look.size.z / 2.0f;
    const float bodyY = kWheelRadius + 0.2f + look.size.y / 2.0f;

    auto* body = root.AddComponent<BoxCollider>();
    body->SetCenter({0.0f, bodyY, 0.0f});
    body->SetSize(look.size);
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(kTrafficMass);
    rb->SetConstraints(FreezeAll);
    root.AddComponent<DriveVehicleTrafficCar>();

    const VehicleBodyBuild shell =
        BuildVehicleBody(root, {look.shape, look.paint, look.size, look.cabinHeight, bodyY});

    // The left door hinges at its front edge; its panel hangs back from the hinge. A bike has the hinge the
    // get-in sequence swings, but no panel.
    const bool bike = look.shape == VehicleShape::Bike;
    Transform& hinge = Point("LeftDoor", root.transform(), {-halfW - 0.02f, bodyY, 0.6f});
    if (!bike)
        Mesh(PrimitiveType::Cube, "Panel", hinge, {0.0f, 0.0f, -0.6f}, {0.06f, look.size.y * 0.9f, 1.2f},
             Color(look.paint.r * 0.85f, look.paint.g * 0.85f, look.paint.b * 0.85f, 1.0f));
    Transform& rightDoor = Point("RightDoor", root.transform(), {halfW + 0.02f, bodyY, 0.6f});

    GameObject* trigger = GameObject::Create("DoorTrigger", &root.transform());
    trigger->SetTag(DriveVehicleScript::kHandleTriggerTag);
    trigger->transform().SetLocalPosition({-halfW - 0.9f, 1.0f, 0.0f});
    auto* triggerBox = trigger->AddComponent<BoxCollider>();
    triggerBox->SetIsTrigger(true);
    triggerBox->SetSize({1.8f, 2.0f, 2.4f});

    Transform& entrance = Point("EntrancePoint", root.transform(), {-halfW - 0.6f, 0.0f, 0.0f}, 90.0f);
    Transform& sit = Point("SitPoint", root.transform(), {-halfW * 0.45f, 0.15f, -0.1f});
    Transform& exitPoint = Point("ExitPoint", root.transform(), {-halfW - 0.9f, 0.0f, 0.0f}, -90.0f);

    // Round the car from the door: 1 and 2 toward the back on the near side, 3 to 5 round the front.
    auto* walk = root.AddComponent<VehicleWayPoints>();
    const float sideX = halfW + 1.2f;
    const float endZ = halfL + 1.2f;
    walk->wayPoints = {&Point("WayPoint0", root.transform(), {-sideX, 0.0f, 0.0f}),
                       &Point("WayPoint1", root.transform(), {-sideX, 0.0f, -endZ}),
                       &Point("WayPoint2", root.transform(), {sideX, 0.0f, -endZ}),
                       &Point("WayPoint3", root.transform(), {sideX, 0.0f, endZ}),
                       &Point("WayPoint4", root.transform(), {-sideX, 0.0f, endZ}),
                       &Point("WayPoint5", root.transform(), {-sideX, 0.0f, halfL * 0.5f})};

    auto* components = root.AddComponent<VehicleComponents>();
    components->m_VehicleType = VehicleType::CAR;
    components->handleTrigger = &trigger->transform();
    components->entrancePoint = &entrance;
    components->door = &hinge;
    components->sitPoint = &sit;
    components->m_VehicleWayPoints = walk;
    components->deathSoundClips = {AudioClip::Load("death_male_1"), AudioClip::Load("death_male_2")};
    components->cameraViewSetting.distance = look.size.z + 2.0f;
    components->cameraViewSetting.height = look.size.y + 1.6f;
    components->cameraViewSetting.Angle = 12.0f;
    components->cameraViewSetting.cameraViews = {
        &Point("BonnetView", root.transform(), {0.0f, bodyY + look.size.y, halfL * 0.3f})};

    auto* parts = root.AddComponent<VehicleBodyReferences>();
    parts->vehicleLeftDoor = &hinge;
    parts->vehicleRightDoor = &rightDoor;
    parts->carSitTransform = &sit;
    parts->carDoorTransform = &entrance;
    parts->carExitTransform = &exitPoint;

    auto* car = root.AddComponent<CarController>();
    // Knocking poles over is for the driven car only.
    auto* impacts = root.AddComponent<VehicleCollisionController>();
    impacts->SetEnabled(false);
    car->componentsToEnable.emplace_back(impacts);
    // A box just ahead of the bonnet: the car meets a pole in it before its body does, so the pole is loose
    // by the time the car strikes it. Only switched on while driven, like the impacts it serves.
    GameObject* front = GameObject::Create("ImpactTrigger", &root.transform());
    front->transform().SetLocalPosition({0.0f, bodyY, halfL + 0.6f});
    auto* frontBox = front->AddComponent<BoxCollider>();
    frontBox->SetIsTrigger(true);
    frontBox->SetSize({look.size.x + 0.2f, look.size.y, 1.4f});
    frontBox->SetEnabled(false);
    car->componentsToEnable.emplace_back(frontBox);
    const Vector3 wheelAt[4] = {{-halfW + 0.1f, kWheelRadius + 0.07f, halfL - 0.8f},
                                {halfW - 0.1f, kWheelRadius + 0.07f, halfL - 0.8f},
                                {-halfW + 0.1f, kWheelRadius + 0.07f, -halfL + 0.8f},
                                {halfW - 0.1f, kWheelRadius + 0.07f, -halfL + 0.8f}};
    const char* wheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const Color tyre(0.08f, 0.08f, 0.08f, 1.0f);
    const Vector3 tyreSize(kWheelRadius * 2.0f, 0.12f, kWheelRadius * 2.0f);
    GameObject* trafficWheels = GameObject::Create("TrafficWheels", &root.transform());
    // A bike keeps four wheel colliders to stand up, but shows one tyre in front and one behind, on its centre
    // line: the left pair's tyres sit in from their colliders, the right pair shows none.
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = GameObject::Create(wheelNames[i], &root.transform());
        wheel->transform().SetLocalPosition(wheelAt[i]);
        auto* collider = wheel->AddComponent<WheelCollider>();
        collider->radius = kWheelRadius;
        collider->suspensionDistance = 0.25f;
        collider->SetEnabled(false);
        car->m_WheelColliders.emplace_back(collider);
        // The mesh follows the collider's pose while driven; a cylinder lies on its side as a tyre.
        GameObject* mesh = GameObject::Create(std::string(wheelNames[i]) + "Mesh", &root.transform());
        mesh->SetActive(false);
        car->m_WheelMeshes.emplace_back(mesh);
        const bool shown = !bike || wheelAt[i].x < 0.0f;
        if (!shown) continue;
        const float inset = bike ? -wheelAt[i].x : 0.0f;
        Mesh(PrimitiveType::Cylinder, "Tyre", mesh->transform(), {inset, 0.0f, 0.0f}, tyreSize, tyre)
            .transform()
            .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        Mesh(PrimitiveType::Cylinder, "TrafficTyre", trafficWheels->transform(),
             {wheelAt[i].x + inset, kWheelRadius, wheelAt[i].z}, tyreSize, tyre)
            .transform()
            .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    }
    car->wheelCollidersToDisableDuringDrive = {&trafficWheels->transform()};
    car->m_CentreOfMassOffset = {0.0f, -0.2f, 0.0f};
    const Color red(1.0f, 0.1f, 0.05f, 1.0f);
    const Color white(1.0f, 1.0f, 0.95f, 1.0f);
    car->brakeLights = {&CarLight("BrakeLightL", root.transform(), {-halfW + 0.3f, bodyY, -halfL - 0.05f}, red),
                        &CarLight("BrakeLightR", root.transform(), {halfW - 0.3f, bodyY, -halfL - 0.05f}, red)};
    car->reverseLights = {&CarLight("ReverseLightL", root.transform(), {-halfW + 0.6f, bodyY, -halfL - 0.05f}, white),
                          &CarLight("ReverseLightR", root.transform(), {halfW - 0.6f, bodyY, -halfL - 0.05f}, white)};
    // The body's brake lamps glow while the controller has the brake lights on.
    for (std::size_t i = 0; i < shell.brakeLamps.size(); ++i)
        shell.brakeLamps[i]->AddComponent<LampGlow>()->light = car->brakeLights[i % car->brakeLights.size()].get();
    car->doorOpen = &Sound(root, "car_door_open");
    car->doorClose = &Sound(root, "car_door_close");
    car->SetEnabled(false);  // parked: the traffic body, until the hero takes it
    root.AddComponent<CarUserControl>();
    root.AddComponent<CarAudio>()->engineClip = AudioClip::Load("car_engine");

    // Standing against a parked car does not shove it.
    GameObject* guard = GameObject::Create("PushGuard", &root.transform());
    guard->transform().SetLocalPosition({0.0f, bodyY, 0.0f});
    auto* guardBox = guard->AddComponent<BoxCollider>();
    guardBox->SetIsTrigger(true);
    guardBox->SetSize(look.size + Vector3(0.6f, 0.6f, 0.6f));
    guard->AddComponent<PreventVehicleFromBeingPushedAway>()->carRigidBody = rb;
}

const CarLook kSaloon{VehicleShape::Saloon, Color(0.2f, 0.35f, 0.75f, 1.0f), {1.9f, 0.9f, 4.3f}, 0.6f};
const CarLook kTaxi{VehicleShape::Saloon, Color(0.95f, 0.78f, 0.1f, 1.0f), {1.9f, 0.9f, 4.5f}, 0.6f};
const CarLook kVan{VehicleShape::Van, Color(0.85f, 0.85f, 0.88f, 1.0f), {2.1f, 1.5f, 5.0f}, 0.5f};
const CarLook kPlayerCar{VehicleShape::Saloon, Color(0.75f, 0.08f, 0.1f, 1.0f), {1.95f, 0.8f, 4.4f}, 0.55f};

// An NPC at the wheel: held at the sit point while the car is driven by him, thrown out once it is not.
void SeatDriver(GameObject& root) {
    auto* components = root.GetComponent<VehicleComponents>();
    GameObject* driver = GameObject::Create("Driver", &root.transform());
    Mesh(PrimitiveType::Capsule, "Model", driver->transform(), {0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f},
         Color(0.3f, 0.6f, 0.3f, 1.0f));
    driver->AddComponent<Animator>();
    driver->AddComponent<AudioSource>()->playOnAwake = false;
    driver->AddComponent<NPCDriver>();
    components->driver = &driver->transform();
}

// A list player of the active-player manager: always driven by the controls while it is shown, never a door
// to get in by.
void MakePlayerVehicle(GameObject& root) {
    root.SetTag("Untagged");
    if (Transform* trigger = root.transform().Find("DoorTrigger")) trigger->gameObject().SetTag("Untagged");
    if (Transform* wheels = root.transform().Find("TrafficWheels")) wheels->gameObject().SetActive(false);
    if (Transform* guard = root.transform().Find("PushGuard")) guard->gameObject().SetActive(false);
    // Built before the body wakes, so the driven body's settings go straight on the rigid body.
    auto* rb = root.GetComponent<Rigidbody>();
    rb->SetConstraints(0);
    rb->SetMass(kPlayerVehicleMass);
    auto* car = root.GetComponent<CarController>();
    car->SetEnabled(true);
    // Always driven: what a car switches on while driven (knocking things over) stays on.
    for (const auto& component : car->componentsToEnable)
        if (component) component->SetEnabled(true);
}

const CarLook kBike{VehicleShape::Bike, Color(0.1f, 0.1f, 0.12f, 1.0f), {1.4f, 0.6f, 2.4f}, 0.3f};
const CarLook kTransformCar{VehicleShape::Hatchback, Color(0.55f, 0.1f, 0.6f, 1.0f), {1.95f, 0.8f, 4.4f}, 0.55f};
const CarLook kFlyingCar{VehicleShape::FlyingCar, Color(0.1f, 0.65f, 0.7f, 1.0f), {2.0f, 0.7f, 4.6f}, 0.5f};

const CarLook kPolice{VehicleShape::Police, Color(0.92f, 0.92f, 0.95f, 1.0f), {1.9f, 0.9f, 4.5f}, 0.6f};

const CarLook kHatchback{VehicleShape::Hatchback, Color(0.7f, 0.2f, 0.15f, 1.0f), {1.9f, 0.9f, 4.3f}, 0.62f};

const bool registered = [] {
    ContentRegistry::AddPrefab({"ParkedCar", [](GameObject& root) { BuildCar(root, kSaloon); }});
    ContentRegistry::AddPrefab({"ParkedHatchback", [](GameObject& root) { BuildCar(root, kHatchback); }});
    ContentRegistry::AddPrefab({"ParkedTaxi", [](GameObject& root) { BuildCar(root, kTaxi); }});
    ContentRegistry::AddPrefab({"ParkedPoliceCar", [](GameObject& root) { BuildCar(root, kPolice); }});
    ContentRegistry::AddPrefab({"ParkedVan", [](GameObject& root) { BuildCar(root, kVan); }});
    ContentRegistry::AddPrefab({"ParkedCarWithDriver", [](GameObject& root) {
                                    BuildCar(root, kSaloon);
                                    SeatDriver(root);
                                }});
    ContentRegistry::AddPrefab({"PlayerCar", [](GameObject& root) {
                                    BuildCar(root, kPlayerCar);
                                    root.AddComponent<PlayerCarHealth>()->totalHealth = kCarHealth;
                                }});
    ContentRegistry::AddPrefab({"PlayerBike", [](GameObject& root) {
                                    BuildCar(root, kBike);
                                    MakePlayerVehicle(root);
                                    // Ridden, the bike is the player: quest locations and the plane's
                                    // boarding trigger answer it as they answer the hero on foot.
                                    root.SetTag(TQConstants::PLAYER_TAG);
                                    auto* health = root.AddComponent<PlayerHealth>();
                                    health->totalHealth = health->currentHealth = kPlayerVehicleHealth;
                                }});
    for (const auto& entry : {std::pair{"TransformCar", &kTransformCar}, std::pair{"FlyingCar", &kFlyingCar}})
        ContentRegistry::AddPrefab({entry.first, [look = entry.second](GameObject& root) {
                                        BuildCar(root, *look);
                                        MakePlayerVehicle(root);
                                        root.AddComponent<QRV::Health>()->maxHealth = kPlayerVehicleHealth;
                                    }});
    return true;
}();

}  // namespace
}  // namespace content::city
