// The police, registered as prefabs: "PoliceCar1" to "PoliceCar5" (one template per wanted level: the police
// body of "ParkedPoliceCar" driven by the AI controller, with its roof lights and siren, minimap icon, officer
// point, door trigger and car controller so that a stopped car can be taken, and its traffic-car health),
// "PoliceOfficerOnFoot" (the armed officer with the `Cop` range check), "PoliceSpawnPoint" (the spawn-point
// marker the city builder places on the police spawn layer), the wheel model "FamilyCarTyre" (drawn from
// `assets/wheels/FamilyCarTyre.json`), "WantedStars" (the HUD's five-star row) and "WantedLevelManager".
#include <string>

#include "city/AICarScript.h"
#include "city/CarAudio.h"
#include "city/CarController.h"
#include "city/Cop.h"
#include "city/CopCarTarget.h"
#include "city/CopMiniMapItemColor.h"
#include "city/CopVehicle.h"
#include "city/DespawnCopVehicleIfOutOfRange.h"
#include "city/DestroyableTrafficCar.h"
#include "city/InitializeCarAudioMixer.h"
#include "city/InitializeCopCarWheelMesh.h"
#include "city/PoliceLights.h"
#include "city/ResetAICarRotationIfTilted.h"
#include "city/TrafficCarHealth.h"
#include "city/WantedLevelManager.h"
#include "city/ZELMAR.h"
#include "city/ZelmarWayPoint.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/PolicePrefabs.h"
#include "content/city/WantedLevelWiring.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/PlayerManager.h"
#include "platform/minimap/MapItem.h"

namespace content::city {
namespace {

using namespace engine;

// Has to match a layer name known to LayerMask. BuildManager turns it into the mask for the
// manager's sphere cast.
constexpr const char* kPoliceSpawnLayer = "PoliceSpawn";
constexpr float kPoliceCarMass = 1500.0f;
constexpr float kPoliceCarHealth = 100.0f;
// Faster cars at the higher levels.
constexpr float kLevelMaxSpeed[5] = {14.0f, 16.0f, 18.0f, 20.0f, 22.0f};

// Takes the colour whole or not at all: the key must hold an array of exactly four numbers,
// otherwise the fallback is returned. Whole numbers are accepted, so [1, 0, 0, 1] reads as opaque
// red. The values are not limited to a range.
Color ReadColor(const nlohmann::json& doc, const char* key, Color fallback) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array() || it->size() != 4) return fallback;
    // Checked before the reads below, because get<float> throws on an element that is not a
    // number.
    for (const auto& v : *it)
        if (!v.is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

// A number outside the range is replaced by the fallback, not clamped: a width of 1.5 against a
// maximum of 1.0 gives 0.24. Both ends of the range are allowed.
float ReadNumber(const nlohmann::json& doc, const char* key, float fallback, float min, float max) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return v >= min && v <= max ? v : fallback;
}

// Draws the wheel from the JSON resource, with a built-in value standing in for each key that is
// absent or unfit. A missing resource falls back silently, while one that is there but unusable
// logs a warning.
void BuildTyre(GameObject& root) {
    nlohmann::json doc = nlohmann::json::object();
    if (auto text = Resources::LoadText("wheels/FamilyCarTyre")) {
        // The last argument turns parse exceptions off. Bad text then comes back as a discarded
        // value, which fails the object test below, as does valid JSON of another kind such as an
        // array.
        doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object()) {
            Debug::LogWarning("[city] wheels/FamilyCarTyre does not parse: the built-in tyre is used");
            doc = nlohmann::json::object();
        }
    }
    const float radius = ReadNumber(doc, "radius", 0.36f, 0.05f, 2.0f);
    const float width = ReadNumber(doc, "width", 0.24f, 0.02f, 1.0f);
    GameObject* tyre = CreatePrimitive(PrimitiveType::Cylinder, "Tyre", &root.transform());
    // The sizes assume a cylinder primitive 1 across and 2 tall, so the diameter is radius * 2 and
    // the height is halved: 0.36 and 0.24 give a scale of 0.72, 0.12, 0.72.
    tyre->transform().SetLocalScale({radius * 2.0f, width / 2.0f, radius * 2.0f});
    // A quarter turn about z lays the cylinder's axis along x, the line of the axle.
    tyre->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The tyre is only drawn. A solid collider here could get in the way of the wheel colliders
    // that carry the car.
    if (auto* c = tyre->GetComponent<Collider>()) c->SetEnabled(false);
    if (auto* m = tyre->GetComponent<MeshRenderer>()) m->material().SetColor(ReadColor(doc, "color", {0.07f, 0.07f, 0.07f, 1.0f}));
    GameObject* hub = CreatePrimitive(PrimitiveType::Cylinder, "Hub", &root.transform());
    // Half the tyre's diameter, and 0.01 longer at each end so that its faces stand proud of the
    // tyre's instead of flickering in the same plane.
    hub->transform().SetLocalScale({radius, width / 2.0f + 0.01f, radius});
    hub->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    if (auto* c = hub->GetComponent<Collider>()) c->SetEnabled(false);
    if (auto* m = hub->GetComponent<MeshRenderer>()) m->material().SetColor(ReadColor(doc, "hubColor", {0.6f, 0.6f, 0.62f, 1.0f}));
}

// Makes one lamp, switched off, at a place local to the light bar. The caller hands it to
// PoliceLights, so a new car starts with its lamps dark.
Light& RoofLight(const char* name, Transform& parent, const Vector3& at, const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* light = go->AddComponent<Light>();
    light->color = color;
    light->range = 8.0f;
    light->intensity = 2.0f;
    light->SetEnabled(false);
    return *light;
}

// Puts lamps, siren and flasher under one object, which BuildPoliceCar passes to the AI as a
// single add-on. The red pair sits on the left (x -0.5 and -0.2) and the blue pair mirrors it on
// the right.
GameObject& LightsAndSiren(GameObject& root) {
    GameObject* lights = GameObject::Create("PoliceLightsAndSiren", &root.transform());
    lights->transform().SetLocalPosition({0.0f, 2.1f, -0.2f});
    auto* siren = lights->AddComponent<AudioSource>();
    siren->clip = AudioClip::Load("music_chase");
    siren->loop = true;
    // Fully positional, so the siren is heard from where the car is.
    siren->spatialBlend = 1.0f;
    auto* flasher = lights->AddComponent<PoliceLights>();
    const Color red(1.0f, 0.1f, 0.1f, 1.0f), blue(0.1f, 0.2f, 1.0f, 1.0f);
    flasher->RedLights = {&RoofLight("RedLeft", lights->transform(), {-0.5f, 0.0f, 0.0f}, red),
                          &RoofLight("RedRight", lights->transform(), {-0.2f, 0.0f, 0.0f}, red)};
    flasher->BlueLights = {&RoofLight("BlueLeft", lights->transform(), {0.2f, 0.0f, 0.0f}, blue),
                           &RoofLight("BlueRight", lights->transform(), {0.5f, 0.0f, 0.0f}, blue)};
    flasher->audiosource = siren;
    return *lights;
}

// The burnt-out hull is built along with the car and kept inactive as its child, ready for
// TrafficCarHealth. Its collider is off, so the hull is only a shape.
GameObject& Wreck(GameObject& root) {
    GameObject* wreck = GameObject::Create("Wreck", &root.transform());
    GameObject* hull = CreatePrimitive(PrimitiveType::Cube, "Hull", &wreck->transform());
    hull->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    hull->transform().SetLocalScale({1.9f, 0.6f, 4.5f});
    if (auto* m = hull->GetComponent<MeshRenderer>()) m->material().SetColor(Color(0.09f, 0.08f, 0.08f, 1.0f));
    if (auto* c = hull->GetComponent<Collider>()) c->SetEnabled(false);
    wreck->AddComponent<DestroyableTrafficCar>();
    auto* sound = wreck->AddComponent<AudioSource>();
    sound->clip = AudioClip::Load("vehicle_collision");
    sound->playOnAwake = false;
    // Deactivated last, once its parts and components are in place.
    wreck->SetActive(false);
    return *wreck;
}

// Level runs from 1 to 5 and is used as an index less one, so level 3 takes kLevelMaxSpeed[2] =
// 18. Anything outside that range would read past the table.
void BuildPoliceCar(GameObject& root, int level) {
    const std::optional<Prefab> parked = PrefabRegistry::Find("ParkedPoliceCar");
    // Tests both that the name is registered and that the prefab itself is set, before its build
    // function is called. On failure the root is left without any police parts.
    if (!parked || !*parked) {
        Debug::LogError("[city] no ParkedPoliceCar to build a police car from");
        return;
    }
    // Runs the parked car's builder on this same root, so its Rigidbody, CarController and wheels
    // become this car's own. The lookups below depend on that and must stay after it.
    parked->build(root);
    // Set after the parked build, so this tag wins over one given there.
    root.SetTag(kPoliceTag);
    root.AddComponent<CopVehicle>();
    // Driven by the AI: a free body on its wheel colliders, the parked car's static wheels put away.
    auto* rb = root.GetComponent<Rigidbody>();
    // Clears whatever constraints the parked build set. The Rigidbody is used without a test, so
    // the parked car must supply one.
    rb->SetConstraints(0);
    rb->SetMass(kPoliceCarMass);
    if (Transform* wheels = root.transform().Find("TrafficWheels")) wheels->gameObject().SetActive(false);
    auto* car = root.GetComponent<CarController>();
    auto* ai = root.AddComponent<ZELMAR>();
    ai->CarType = ZELMAR::CType::Police;
    ai->customMaxSpeed = kLevelMaxSpeed[level - 1];
    ai->EngineAudio = AudioClip::Load("car_engine");
    // The wheels are shared with the CarController, not copied into new objects. Empty entries are
    // pushed as well, so an index means the same wheel in both lists.
    if (car)
        for (const auto& wheel : car->m_WheelColliders) {
            if (wheel) wheel->SetEnabled(true);
            ai->m_Wheels.push_back(wheel);
        }
    ai->policeAddons.PoliceLights = &LightsAndSiren(root);

    GameObject* icon = GameObject::Create("MapIcon", &root.transform());
    icon->transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto* item = icon->AddComponent<platform::minimap::MapItem>();
    root.AddComponent<CopMiniMapItemColor>()->m_mapItem = item;

    GameObject* officerPoint = GameObject::Create("CopInstantiatePoint", &root.transform());
    // On the car's left, 2.4 from its centre line, and turned -90 degrees to face away from it, so
    // an officer appears beside the car and not inside it.
    officerPoint->transform().SetLocalPosition({-2.4f, 0.1f, 0.5f});
    officerPoint->transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    auto* chase = root.AddComponent<AICarScript>();
    // Found when a car is built, by which time the officer is registered, even though the list at
    // the end adds the cars first.
    chase->copTemplate = PrefabRegistry::Find(kPoliceOfficerOnFootPrefab);
    chase->copInstantiatePoint = &officerPoint->transform();
    chase->mapIcon = icon;

    root.AddComponent<DespawnCopVehicleIfOutOfRange>();
    // The CarAudio comes from the parked build and is passed on as found.
    root.AddComponent<InitializeCarAudioMixer>()->m_CarAudio = root.GetComponent<CarAudio>();
    root.AddComponent<InitializeCopCarWheelMesh>()->m_CarController = car;
    root.AddComponent<ResetAICarRotationIfTilted>()->m_RigidBody = rb;

    auto* health = root.AddComponent<TrafficCarHealth>();
    health->_Health = kPoliceCarHealth;
    // The wreck is made here, as a child of the car it stands in for.
    health->destroyableCar = &Wreck(root);
}

// Builds the ordinary officer on this root and then adds the range check. If the officer is not
// registered, an error is logged and the root gets only Cop.
void BuildOfficerOnFoot(GameObject& root) {
    const std::optional<Prefab> officer = PrefabRegistry::Find(kPoliceOfficerPrefab);
    if (officer && *officer) officer->build(root);
    else Debug::LogError("[city] no PoliceOfficer to let out of a police car");
    root.AddComponent<Cop>();
}

// PlaceWantedLevel takes the stars by child order, so they must be created from first to fifth,
// and another child added to this root would be read as a star.
Prefab StarsPrefab() {
    return kit::UiPrefab(kWantedStarsPrefab, [](GameObject& root) {
        // Top right, below the pause button and clear of the coins.
        auto& rect = static_cast<ui::RectTransform&>(root.transform());
        // The cast is unchecked: it relies on the UI prefab's root having a RectTransform.
        rect.SetAnchoredPosition({470.0f, 250.0f});
        rect.SetSizeDelta({260.0f, 48.0f});
        // Steps of 52 from -104 give -104, -52, 0, 52 and 104, which centres the five on the row.
        for (int i = 0; i < 5; ++i) {
            ui::RectTransform& star = kit::MakeRect("Star" + std::to_string(i + 1), root.transform(),
                                                   {-104.0f + 52.0f * static_cast<float>(i), 0.0f}, {40.0f, 40.0f});
            // An eighth of a turn stands each square image on its corner as a diamond.
            star.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            auto* image = star.gameObject().AddComponent<ui::Image>();
            image->raycastTarget = false;
            // Read from a default WantedLevelUI, so the unlit colour is defined in one place.
            image->color = WantedLevelUI{}.starOffColor;
        }
    });
}

// Collects the car prefabs in level order. A name that is not found is skipped and the later ones
// move down, so index level - 1 holds only while all five are registered.
void BuildManager(GameObject& root) {
    auto* manager = root.AddComponent<WantedLevelManager>();
    for (const char* name : kPoliceCarPrefabs)
        if (std::optional<Prefab> car = PrefabRegistry::Find(name)) manager->vehiclesToSpawnBasedOnlevel.push_back(*car);
    const int layer = LayerMask::NameToLayer(kPoliceSpawnLayer);
    // An unknown layer comes back negative, and shifting by that is undefined, so the mask becomes
    // 0 and matches nothing. Layer 9, for example, would give 512.
    manager->sphereCastLayer = layer >= 0 ? 1 << layer : 0;
    root.AddComponent<WantedLevelWiring>()->manager = manager;
}

// Runs at static initialisation and only stores the builders.
const bool registered = [] {
    for (int level = 1; level <= 5; ++level)
        ContentRegistry::AddPrefab({kPoliceCarPrefabs[level - 1], [level](GameObject& r) { BuildPoliceCar(r, level); }});
    ContentRegistry::AddPrefab({kPoliceOfficerOnFootPrefab, BuildOfficerOnFoot});
    // The name serves as both prefab and tag, so points can be found by the same constant that
    // places them.
    ContentRegistry::AddPrefab({kinds::kPoliceSpawnPoint, [](GameObject& r) {
                                    r.SetTag(kinds::kPoliceSpawnPoint);
                                    r.AddComponent<ZelmarWayPoint>();
                                }});
    // Registered under the name ZELMAR itself declares, so the two cannot drift apart.
    ContentRegistry::AddPrefab({ZELMAR::kTyreResource, BuildTyre});
    ContentRegistry::AddPrefab(StarsPrefab());
    ContentRegistry::AddPrefab({kWantedLevelManagerPrefab, BuildManager});
    return true;
}();

}  // namespace

// Places the manager on its own and the stars under the HUD's canvas, then links them, since
// neither prefab can reach the other while being built. Returns the manager's object.
GameObject& PlaceWantedLevel(Transform& hudCanvas) {
    GameObject& root = Place(kWantedLevelManagerPrefab);
    auto* manager = root.GetComponent<WantedLevelManager>();
    GameObject& stars = Place(kWantedStarsPrefab, &hudCanvas);
    manager->m_wantedLevelUI.relatedObjects = {&stars};
    // Child order becomes star order, the first child being the first star.
    for (Transform* star : stars.transform().children())
        manager->m_wantedLevelUI.stars.emplace_back(star->gameObject().GetComponent<ui::Image>());
    return root;
}

// Readies the listed players to be chased. It can be run again without harm to earlier settings: a
// CopCarTarget already present is reused and a target already set is kept.
void EquipPlayersForPolice(PlayerManager& players) {
    for (PlayerManager::PlayerData& data : players.playerDataList) {
        GameObject* player = data.player.get();
        // An entry whose player is gone or not yet set is passed over, and its wanted-level flag
        // stays as it was.
        if (!player) continue;
        data.EnableWantedLevelForPlayer = true;
        auto* target = player->GetComponent<CopCarTarget>();
        if (!target) target = player->AddComponent<CopCarTarget>();
        // By default the police aim at the player's own transform.
        if (!target->target) target->target = &player->transform();
    }
    // Comes after the loop, which may just have given the robot its CopCarTarget. A target that is
    // already active is left alone.
    if (players.robot && !players.activeCopCarTarget)
        if (auto* target = players.robot->GetComponent<CopCarTarget>()) players.activeCopCarTarget = target->target;
}

}  // namespace content::city
