// The traffic cars, registered as prefabs: "TrafficCar" (an untyped saloon), "TrafficTaxi", "TrafficVan" and
// "GangsterVan". Each is the parked car of the same look (content/city/ParkedCarPrefab.cpp) made traffic: the
// package's lane driving (switched off while the hero drives it), its health with a hidden wreck child that
// carries the explosion sound, and a "Vehicle" trigger that keeps pedestrians from being placed beside it.
#include <string>

#include "city/CarController.h"
#include "city/DestroyableTrafficCar.h"
#include "city/GangsterVanScript.h"
#include "city/TrafficCarHealth.h"
#include "content/ContentRegistry.h"
#include "content/city/TrafficPrefabs.h"
#include "content/city/TrafficSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "platform/traffic/TrafficDriver.h"

namespace content::city {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

const TrafficSettings& Settings() {
    static const TrafficSettings settings = TrafficSettings::Load();
    return settings;
}

GameObject& Wreck(GameObject& root) {
    GameObject* wreck = GameObject::Create("Wreck", &root.transform());
    const BoxCollider* body = root.GetComponent<BoxCollider>();
    const Vector3 size = body ? body->size() : Vector3(1.9f, 0.9f, 4.3f);
    const Vector3 centre = body ? body->center() : Vector3(0.0f, 1.0f, 0.0f);
    GameObject* hull = CreatePrimitive(PrimitiveType::Cube, "Hull", &wreck->transform());
    hull->transform().SetLocalPosition(centre - Vector3(0.0f, 0.25f, 0.0f));
    hull->transform().SetLocalScale({size.x, size.y * 0.7f, size.z});
    hull->transform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
    if (auto* renderer = hull->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.09f, 0.08f, 0.08f, 1.0f));
    // The wreck is scenery: shots and cars pass where the car stood.
    if (auto* collider = hull->GetComponent<Collider>()) collider->SetEnabled(false);
    wreck->AddComponent<DestroyableTrafficCar>();
    auto* sound = wreck->AddComponent<AudioSource>();
    sound->clip = AudioClip::Load("vehicle_collision");
    sound->playOnAwake = false;
    wreck->SetActive(false);
    return *wreck;
}

void MakeTraffic(GameObject& root, const char* parkedPrefab, TrafficCarType type) {
    const std::optional<Prefab> parked = PrefabRegistry::Find(parkedPrefab);
    if (!parked || !*parked) {
        Debug::LogError(std::string("[city] no ") + parkedPrefab + " to build a traffic car from");
        return;
    }
    parked->build(root);
    // The car's triggers keep out of shots and look-aheads, so a ray meets the body that carries the health.
    for (const char* trigger : {"DoorTrigger", "PushGuard"})
        if (Transform* t = root.transform().Find(trigger)) t->gameObject().SetLayer(kIgnoreRaycastLayer);
    auto* driver = root.AddComponent<traffic::TrafficDriver>();
    driver->cruiseSpeed = Settings().cruiseSpeed;
    if (auto* car = root.GetComponent<CarController>()) car->carComponentsToDisableDuringDrive.emplace_back(driver);

    GameObject* vehicle = GameObject::Create("VehicleMarker", &root.transform());
    vehicle->SetTag(kVehicleTag);
    vehicle->SetLayer(kIgnoreRaycastLayer);
    vehicle->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* marker = vehicle->AddComponent<BoxCollider>();
    marker->SetIsTrigger(true);
    marker->SetSize({2.0f, 1.5f, 4.5f});

    auto* health = root.AddComponent<TrafficCarHealth>();
    health->_Health = Settings().carHealth;
    health->m_carType = type;
    health->destroyableCar = &Wreck(root);
    if (type == TrafficCarType::GANGSTERVAN) {
        health->isGangstersVan = true;
        root.AddComponent<GangsterVanScript>();
    }
}

const bool registered = [] {
    // The untyped car comes as a saloon or a hatchback of the same size.
    ContentRegistry::AddPrefab({kTrafficCarPrefabs[0], [](GameObject& r) {
                                    MakeTraffic(r, Random::value() < 0.5f ? "ParkedCar" : "ParkedHatchback",
                                                TrafficCarType::NONE);
                                }});
    ContentRegistry::AddPrefab({kTrafficCarPrefabs[1], [](GameObject& r) { MakeTraffic(r, "ParkedTaxi", TrafficCarType::TAXI); }});
    ContentRegistry::AddPrefab({kTrafficCarPrefabs[2], [](GameObject& r) { MakeTraffic(r, "ParkedVan", TrafficCarType::VAN); }});
    ContentRegistry::AddPrefab({kGangsterVanPrefab, [](GameObject& r) {
                                    MakeTraffic(r, "ParkedVan", TrafficCarType::GANGSTERVAN);
                                    for (const char* part : {"VehicleBody/Body", "VehicleBody/Nose"})
                                        if (Transform* t = r.transform().Find(part))
                                            if (auto* m = t->gameObject().GetComponent<MeshRenderer>())
                                                m->material().SetColor(Color(0.12f, 0.12f, 0.14f, 1.0f));
                                }});
    return true;
}();

}  // namespace
}  // namespace content::city
