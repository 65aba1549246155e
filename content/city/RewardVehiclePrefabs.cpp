/*
 * Registers builders for the special vehicles and the patrol enemy, then places them in a
 * generated city. The car builders first run a parked car's own builder on the same root, then
 * look up its named children and hang extra triggers or a gun on them. PlaceRewardVehicles is the
 * entry point: it takes the airfield stand from the layout, picks free kerb spots near the start,
 * and places prefabs there. If a pause manager is given, it also fills that manager's spawn list
 * and adds the buttons that call it.
 */
#include "content/city/RewardVehiclePrefabs.h"

#include <optional>
#include <string>
#include <vector>

#include "city/CarHandler.h"
#include "city/CarID.h"
#include "city/FlyPlayerShooter.h"
#include "city/QuestDriveableVehicle.h"
#include "city/QuestDriveableVehicleTrigger.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/KerbSpots.h"
#include "content/city/PlanePrefabs.h"
#include "content/kit/UiKit.h"
#include "core/GamePlayManager.h"
#include "core/SpawnableCars.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigureModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/VehicleBody.h"
#include "engine/ui/Button.h"
#include "platform/shooterkit/ShooterKit.h"
#include "platform/weapons/PoolManager.h"
#include "platform/weapons/WeaponLauncher.h"

namespace content::city {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kCarGunRate = 8.0f;
constexpr float kCarBulletSpeed = 180.0f;
// Speed times lifetime sets the reach: 180 * 1.5 = 270 units.
constexpr float kCarBulletLifetime = 1.5f;

// A parked car of `base` (a registered prefab) to add to.
bool BuildBase(GameObject& root, const char* base) {
    // The base is looked up when a car is built, not when it is registered, so the order in which
    // files register their prefabs does not matter. A missing or empty base returns false, and the
    // callers then stop and leave the root without their additions.
    const std::optional<Prefab> parked = PrefabRegistry::Find(base);
    if (!parked || !*parked) return false;
    parked->build(root);
    return true;
}

// A trigger the size of the car's door trigger, where it stands.
GameObject& DoorSizedTrigger(GameObject& root, const char* name) {
    GameObject* trigger = GameObject::Create(name, &root.transform());
    trigger->SetLayer(kIgnoreRaycastLayer);
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Fallback size, kept when the base has no "DoorTrigger" or that object has no box. Without a
    // door the trigger also stays at the car's origin.
    box->SetSize({1.8f, 2.0f, 2.4f});
    if (Transform* door = root.transform().Find("DoorTrigger")) {
        trigger->transform().SetLocalPosition(door->localPosition());
        if (auto* doorBox = door->gameObject().GetComponent<BoxCollider>()) box->SetSize(doorBox->size());
    }
    return *trigger;
}

GameObject& Marker(Transform& parent, const Vector3& at) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cylinder, "Marker", &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({0.6f, 0.05f, 0.6f});
    // Removed at once so that a marker is only something to look at and the car or the player
    // cannot bump into it.
    if (auto* collider = go->GetComponent<Collider>()) DestroyImmediate(collider);
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(1.0f, 0.85f, 0.1f, 1.0f));
    return *go;
}

// The base has to be built first, because the entrance and door lookups below search its children.
// The finished car carries two triggers at the same place, the quest's and the ordinary one, and
// the quest component holds both so they can be switched.
void BuildQuestCar(GameObject& root) {
    if (!BuildBase(root, "ParkedCar")) return;
    GameObject& highlight = *GameObject::Create("Highlight", &root.transform());
    for (float z : {-3.0f, 3.0f})
        for (float x : {-1.6f, 1.6f}) Marker(highlight.transform(), {x, 0.05f, z});
    // Only the parent is switched off; the four markers under it stay active themselves, so
    // turning this one object on shows them all.
    highlight.SetActive(false);
    GameObject& trigger = DoorSizedTrigger(root, "QuestTrigger");
    auto* questTrigger = trigger.AddComponent<QuestDriveableVehicleTrigger>();
    // A separate point that copies the entrance's local pose, so the quest trigger has a target
    // even when the base has no "EntrancePoint"; it then sits at the car's origin.
    GameObject* spot = GameObject::Create("GetInCarPoint", &root.transform());
    if (Transform* entrance = root.transform().Find("EntrancePoint")) {
        spot->transform().SetLocalPosition(entrance->localPosition());
        spot->transform().SetLocalRotation(entrance->localRotation());
    }
    questTrigger->getInCarTransform = &spot->transform();
    auto* quest = root.AddComponent<QuestDriveableVehicle>();
    quest->makeCarProminentObjects = {&highlight};
    quest->questDriveableVehicleTriggerScript = &trigger;
    if (Transform* door = root.transform().Find("DoorTrigger")) quest->defaultHandleTrigger = &door->gameObject();
}

void BuildOfferedCar(GameObject& root) {
    if (!BuildBase(root, "ParkedHatchback")) return;
    // The flag is what sets this trigger apart from the gun car's, which carries the same
    // component with the flag left at its default.
    DoorSizedTrigger(root, "OfferTrigger").AddComponent<CarID>()->isCarEnv = true;
}

// The pool sits on the car and the launcher on the gun. The launcher needs its pool, muzzle and
// weapon filled in here, and the shooter on the root then points at that launcher.
void BuildGunCar(GameObject& root) {
    if (!BuildBase(root, "ParkedCar")) return;
    DoorSizedTrigger(root, "CarIDTrigger").AddComponent<CarID>();
    auto* pool = root.AddComponent<platform::weapons::PoolManager>();
    GameObject& gun = *GameObject::Create("Gun", &root.transform());
    gun.transform().SetLocalPosition({0.0f, 1.75f, 0.6f});
    GameObject* barrel = CreatePrimitive(PrimitiveType::Cube, "Barrel", &gun.transform());
    barrel->transform().SetLocalPosition({0.0f, 0.0f, 0.6f});
    barrel->transform().SetLocalScale({0.14f, 0.14f, 1.4f});
    if (auto* collider = barrel->GetComponent<Collider>()) DestroyImmediate(collider);
    if (auto* renderer = barrel->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(0.15f, 0.15f, 0.15f, 1.0f));
    GameObject& muzzle = *GameObject::Create("Muzzle", &gun.transform());
    // The barrel is 1.4 long and centred at 0.6, so it ends at 1.3; the muzzle lies 0.1 beyond it.
    // Move this too when the barrel's length or position changes.
    muzzle.transform().SetLocalPosition({0.0f, 0.0f, 1.4f});
    auto* launcher = gun.AddComponent<platform::weapons::WeaponLauncher>();
    launcher->poolManager = pool;
    launcher->muzzles.emplace_back(&muzzle.transform());
    // Without a registered "PlaneBullet" the gun is still built and drawn, but the launcher's
    // weapon list gets no entry.
    if (auto bullet = PrefabRegistry::Find("PlaneBullet"))
        launcher->weapons.push_back({*bullet, kCarGunRate, kCarBulletSpeed, kCarBulletLifetime});
    root.AddComponent<FlyPlayerShooter>()->weapon = launcher;
}

void BuildPoliceHelicopter(GameObject& root) {
    root.SetTag(GamePlayManager::kHelicopterTag);
    auto* body = root.AddComponent<BoxCollider>();
    // The collider repeats the size and the 1.3 height handed to the drawn body below, so change
    // both together. A 2.0 high box centred at 1.3 spans 0.3 to 2.3.
    body->SetCenter({0.0f, 1.3f, 0.0f});
    body->SetSize({2.0f, 2.0f, 8.0f});
    BuildVehicleBody(root, {VehicleShape::Helicopter, Color(0.12f, 0.16f, 0.35f, 1.0f), {2.0f, 2.0f, 8.0f}, 0.0f, 1.3f});
}

void BuildPatrolEnemy(GameObject& root) {
    auto* capsule = root.AddComponent<CapsuleCollider>();
    // Half of the 1.8 height, so the capsule stands on the root's origin and the enemy can be
    // placed by its feet.
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.35f);
    GameObject* look = GameObject::Create("Model", &root.transform());
    BuildFigure(*look, FigureModel::Load("models/gang_member"));
    root.AddComponent<shooter_kit::PatrolAI>();
}

// The initialiser runs for its side effect during static initialisation; the bool only gives it
// something to initialise.
const bool registered = [] {
    ContentRegistry::AddPrefab({kQuestCarPrefab, BuildQuestCar});
    ContentRegistry::AddPrefab({kOfferedCarPrefab, BuildOfferedCar});
    ContentRegistry::AddPrefab({kGunCarPrefab, BuildGunCar});
    ContentRegistry::AddPrefab({kPoliceHelicopterPrefab, BuildPoliceHelicopter});
    ContentRegistry::AddPrefab({kPatrolEnemyPrefab, BuildPatrolEnemy});
    ContentRegistry::AddPrefab({"CarHandler", [](GameObject& root) { root.AddComponent<CarHandler>(); }});
    return true;
}();

// The kerb spots down the road either way from `home`, nearest first, at least a car's length from each other
// and from the scene's own kerb cars (10, 17 and 24 m along); a short road clamps spots to its ends.
std::vector<Pose> FreeKerbSpots(const CityLayout& layout, const Vector3& home) {
    constexpr float kApart = 6.5f;
    std::vector<Vector3> taken;
    // The scene's own kerb cars count as taken from the start, so no spot is offered on top of
    // them.
    for (float along : {10.0f, 17.0f, 24.0f})
        if (std::optional<Pose> spot = KerbSpotNear(layout, home, along)) taken.push_back(spot->position);
    std::vector<Pose> free;
    // The order is the order of preference: an earlier offset that fits can rule out a later one.
    // Neighbouring offsets are 7 apart, just over kApart, so on a long straight road all nine fit.
    for (float along : {-8.0f, -15.0f, -22.0f, 31.0f, 38.0f, 45.0f, -29.0f, -36.0f, 52.0f}) {
        std::optional<Pose> spot = KerbSpotNear(layout, home, along);
        if (!spot) continue;
        bool clear = true;
        // Straight-line distance to every spot taken so far, including those accepted in this
        // loop. If the road ends 40 m along, 45 is clamped to 40, only 2 m from the spot at 38,
        // and is dropped.
        for (const Vector3& t : taken) clear = clear && (t - spot->position).magnitude() >= kApart;
        if (!clear) continue;
        taken.push_back(spot->position);
        free.push_back(*spot);
    }
    return free;
}

void AddRewardButtons(GameObject& hud, GamePlayManager& pause) {
    Transform* panel = hud.transform().Find("Pause");
    // A HUD without a "Pause" child simply gets no reward buttons.
    if (!panel) return;
    GameObject& rewards = kit::MakeGroup("Rewards", *panel);
    Transform& r = rewards.transform();
    GamePlayManager* g = &pause;
    // The 1 is the number PlaceRewardVehicles pairs with "ParkedCar" in carsToSpawn. The four
    // buttons are 250 wide with centres 280 apart, which leaves gaps of 30 and keeps the row
    // centred on x = 0.
    kit::MakeButton("FreeCar", r, "FREE CAR (AD)", {-420, -260}, {250, 70}, kit::Call(g, [](GamePlayManager& m) { m.SpawnCarOnAd(1); }));
    kit::MakeButton("Helicopter", r, "HELICOPTER (AD)", {-140, -260}, {250, 70},
                    kit::Call(g, [](GamePlayManager& m) { m.SpawnHelicopterOnAd(); }));
    kit::MakeButton("FreeGun", r, "FREE GUN (AD)", {140, -260}, {250, 70},
                    kit::Call(g, [](GamePlayManager& m) { m.UnlockWeaponFromMobileAd(); }));
    kit::MakeButton("WatchAd", r, "WATCH AN AD", {420, -260}, {250, 70}, kit::Call(g, [](GamePlayManager& m) { m.ShowAdInter(); }));
}

}  // namespace

void PlaceRewardVehicles(const CityLayout& layout, const Vector3& home, GameObject& hud, GamePlayManager* pause) {
    const Pose& stand = layout.landmarks.planeStand;
    PlacePlane(stand.position, stand.yaw);
    Place(kPoliceHelicopterPrefab)
        .transform()
        .SetPositionAndRotation(stand.position + Quaternion::Euler(0.0f, stand.yaw, 0.0f) * Vector3(25.0f, 0.0f, 0.0f),
                                Quaternion::Euler(0.0f, stand.yaw, 0.0f));
    const std::vector<Pose> kerb = FreeKerbSpots(layout, home);
    // Index i takes kerb spot i, and the quest car takes spot 3. With fewer spots the later cars
    // are left out: two spots give two offered cars, no gun car and no quest car.
    const char* kerbCars[] = {kOfferedCarPrefab, kOfferedCarPrefab, kGunCarPrefab};
    for (std::size_t i = 0; i < 3 && i < kerb.size(); ++i)
        Place(kerbCars[i]).transform().SetPositionAndRotation(kerb[i].position,
                                                              Quaternion::Euler(0.0f, kerb[i].yaw, 0.0f));
    // The quest car waits by the kerb as an ordinary car: its quest trigger off, its own door trigger on, until a
    // quest lights it up.
    if (kerb.size() > 3) {
        GameObject& questCar = Place(kQuestCarPrefab);
        questCar.transform().SetPositionAndRotation(kerb[3].position, Quaternion::Euler(0.0f, kerb[3].yaw, 0.0f));
        if (auto* quest = questCar.GetComponent<QuestDriveableVehicle>()) {
            // Both pointers are tested because the door trigger stays null when the base car has
            // none.
            if (quest->questDriveableVehicleTriggerScript) quest->questDriveableVehicleTriggerScript->SetActive(false);
            if (quest->defaultHandleTrigger) quest->defaultHandleTrigger->SetActive(true);
        }
    }
    // Offsets along the world axes from `home`; they do not turn with the road or the player.
    const Vector3 patrols[] = {{12.0f, 0.0f, 26.0f}, {-12.0f, 0.0f, 26.0f}, {0.0f, 0.0f, 34.0f}};
    for (int i = 0; i < 3; ++i)
        Place(kPatrolEnemyPrefab, nullptr, "PatrolEnemy " + std::to_string(i + 1)).transform().SetPosition(home + patrols[i]);
    Place("CarHandler");
    // Everything placed above works without a pause manager; only the spawn list and the buttons
    // need one.
    if (!pause) return;
    // Entries are appended without a check for existing ones, so a second call with the same
    // manager would list each car twice. A prefab that is not registered is skipped.
    for (const auto& [id, prefab] : {std::pair<int, const char*>{1, "ParkedCar"}, {2, "ParkedTaxi"}})
        if (std::optional<Prefab> car = PrefabRegistry::Find(prefab)) pause->carsToSpawn.push_back({id, *car});
    AddRewardButtons(hud, *pause);
}

}  // namespace content::city
