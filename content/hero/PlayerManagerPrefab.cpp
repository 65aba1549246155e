/*
 * Registers the manager prefab and the spawn prefab, then wires placed copies of both to a hero,
 * his camera and the gameplay canvas. The builders attach components and child points with their
 * references still unset; PlacePlayerManager fills those in, so it depends on the registration
 * having run. It gives the manager a list of player records, the hero first and then three
 * vehicles, where a record joins a body, a camera and the HUD objects that go with it. HUD buttons
 * are tied to the manager's switch methods, and the hero's death event to the spawn script. A dump
 * component reads the same manager and reports its state.
 */
#include "content/hero/PlayerManagerPrefab.h"

#include <string>

#include "city/FlightSystem.h"
#include "city/FlyingController.h"
#include "content/ContentRegistry.h"
#include "engine/core/DumpSection.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/Health.h"
#include "hero/LockCameraDuringClimbing.h"
#include "hero/PlayerManager.h"
#include "hero/PlayerSpawnScript.h"
#include "hero/UpdateUIDuringFlyingAndClimbing.h"
#include "platform/vehiclecam/VehicleCamera.h"

namespace content::hero {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Player = PlayerManager::Player;

// The state dump's "player" section: who is controlled, where, and through which camera.
class PlayerDump : public engine::MonoBehaviour {
public:
    // The lambda captures nothing and looks up the singletons on each run, so it does not matter
    // whether the manager exists when this component is created. Without a manager it returns a
    // null JSON value. Later keys are added when their source exists, so a reader must treat a
    // missing key as "not there now".
    engine::DumpSection dump_{"player", [] {
                                  nlohmann::json j;
                                  PlayerManager* players = PlayerManager::instance.get();
                                  if (!players) return j;
                                  j["kind"] = std::string(PlayerManager::PlayerName(players->playerState));
                                  if (Transform* t = players->GetActivePlayerTransform()) {
                                      const Vector3 p = t->position();
                                      j["name"] = t->gameObject().name();
                                      j["position"] = nlohmann::json::array({p.x, p.y, p.z});
                                  }
                                  // Written apart from "position", which follows whoever is
                                  // controlled: while a vehicle is driven the two can differ.
                                  if (Transform* hero = players->robot ? &players->robot->transform() : nullptr) {
                                      const Vector3 p = hero->position();
                                      j["hero"] = nlohmann::json::array({p.x, p.y, p.z});
                                  }
                                  if (auto* health = players->robot ? players->robot->GetComponent<QRV::Health>()
                                                                    : nullptr)
                                      j["heroHealth"] = health->currentHealth;
                                  if (Transform* t = players->currentPlayer.get()) {
                                      const Vector3 p = t->position();
                                      j["current"] = {{"name", t->gameObject().name()},
                                                      {"position", nlohmann::json::array({p.x, p.y, p.z})}};
                                  }
                                  // Both the flying controller and its current plane must exist
                                  // for "plane" to appear. "flightEnabled" combines the
                                  // component's own switch with the object's active state, so a
                                  // hidden plane reports false as well.
                                  if (FlyingController* flying = FlyingController::instance.get())
                                      if (FlightSystem* plane = flying->currentPlane.get()) {
                                          const Vector3 p = plane->transform().position();
                                          j["plane"] = {{"position", nlohmann::json::array({p.x, p.y, p.z})},
                                                        {"flightEnabled", plane->isActiveAndEnabled()},
                                                        {"moveSpeed", plane->MoveSpeed}};
                                      }
                                  if (engine::Camera* cam = engine::Camera::main())
                                      j["camera"] = cam->gameObject().name();
                                  return j;
                              }};
};

// Returns null for a missing path instead of failing, so results can go straight to OnClick, which
// ignores a null button.
GameObject* Find(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Takes the switch method as a member pointer, so one helper serves all six buttons. The listener
// keeps a Ref and tests it at click time, because the button may outlive the manager.
void OnClick(GameObject* button, void (PlayerManager::*action)(), PlayerManager& players) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::ui::Button>())
        b->onClick.AddListener([p = engine::Ref<PlayerManager>(&players), action] {
            if (p) (p.get()->*action)();
        });
}

// A driven vehicle that is a list player: hidden until switched to, with its own follow camera.
PlayerManager::PlayerData Vehicle(const char* prefab, Player type, std::vector<GameObject*> stuff) {
    PlayerManager::PlayerData data;
    data.playerType = type;
    GameObject& vehicle = Place(prefab);
    vehicle.SetActive(false);
    data.player = &vehicle;
    // Created without a parent, so hiding the vehicle does not hide its camera object. What is
    // switched off here is the Camera component; the object and its follow script stay active.
    GameObject* cam = GameObject::Create(std::string(prefab) + "Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->depth = 1.0f;
    camera->SetEnabled(false);
    auto* follow = cam->AddComponent<platform::vehiclecam::VehicleCamera>();
    follow->target = &vehicle.transform();
    follow->distance = 7.0f;
    follow->height = 2.5f;
    follow->angle = 12.0f;
    data.playerCamera = camera;
    // A button that was not found arrives as null and is stored as a null entry, so code walking
    // playerStuff has to allow for that.
    for (GameObject* go : stuff) data.playerStuff.emplace_back(go);
    return data;
}

void BuildPlayerManager(GameObject& root) {
    root.AddComponent<PlayerManager>();
    root.AddComponent<PlayerDump>();
    root.AddComponent<QRV::UpdateUIDuringFlyingAndClimbing>();
    root.AddComponent<QRV::LockCameraDuringClimbing>();
}

// The two child names are the keys PlacePlayerManager looks up and then dereferences, so a rename
// has to be made in both places.
void BuildPlayerSpawn(GameObject& root) {
    GameObject::Create("HomePoint", &root.transform());
    GameObject::Create("HospitalPoint", &root.transform());
    root.AddComponent<PlayerSpawnScript>();
}

// The initialiser runs the lambda during static initialisation, which puts both prefabs in the
// registry before ordinary code asks for them. The bool has no other use.
const bool registered = [] {
    ContentRegistry::AddPrefab({std::string(kPlayerManagerPrefab), BuildPlayerManager});
    ContentRegistry::AddPrefab({"PlayerSpawn", BuildPlayerSpawn});
    return true;
}();

}  // namespace

GameObject& PlacePlayerManager(GameObject& hero, GameObject& heroCamera, GameObject& gameplayCanvas,
                        const SpawnPoints& points) {
    // Names read from-to. A button leading away from the hero belongs to his record, and its
    // opposite belongs to the vehicle's record.
    GameObject* robotToBike = Find(gameplayCanvas, "RobotToBike");
    GameObject* bikeToRobot = Find(gameplayCanvas, "BikeToRobot");
    GameObject* robotToFlying = Find(gameplayCanvas, "RobotToFlying");
    GameObject* flyingToRobot = Find(gameplayCanvas, "FlyingToRobot");
    GameObject* robotToCar = Find(gameplayCanvas, "RobotToCar");
    GameObject* carToRobot = Find(gameplayCanvas, "CarToRobot");

    GameObject& managerGo = Place(std::string(kPlayerManagerPrefab));
    auto& players = *managerGo.GetComponent<PlayerManager>();
    players.robot = &hero;
    players.robotController = hero.GetComponent<QRV::TaviroController>();
    players.robotCam = heroCamera.GetComponent<engine::Camera>();
    players.robotStuff = {robotToBike, robotToFlying, robotToCar};

    PlayerManager::PlayerData robot;
    robot.playerType = Player::robot;
    robot.player = &hero;
    robot.playerCamera = players.robotCam;
    // The same three buttons also went into robotStuff above, so a new way out of the hero's form
    // must be added to both lists.
    for (GameObject* go : {robotToBike, robotToFlying, robotToCar}) robot.playerStuff.emplace_back(go);
    // The hero steps down where the vehicle stood, not a metre above it.
    robot.spawnOffset = Vector3(0, -0.85f, 0);
    // push_back stores a copy, so changes to the local record after this line would not reach the
    // manager.
    players.playerDataList.push_back(robot);
    // The bike must be the last entry when back() is read below; another push_back in between
    // would make players.bike point at the wrong vehicle.
    players.playerDataList.push_back(Vehicle("PlayerBike", Player::bike, {bikeToRobot}));
    // The bike the quests and the dialogue cameras read (freed after a quest, held still while a line shows).
    players.bike = players.playerDataList.back().player;
    players.playerDataList.push_back(Vehicle("TransformCar", Player::car, {carToRobot}));
    players.playerDataList.push_back(Vehicle("FlyingCar", Player::flyingCar, {flyingToRobot}));

    // The three return buttons share TTRobot, since they all lead back to the hero whichever
    // vehicle is being left.
    OnClick(robotToBike, &PlayerManager::TTBike, players);
    OnClick(bikeToRobot, &PlayerManager::TTRobot, players);
    OnClick(robotToFlying, &PlayerManager::TTFCar, players);
    OnClick(flyingToRobot, &PlayerManager::TTRobot, players);
    OnClick(robotToCar, &PlayerManager::TTCar, players);
    OnClick(carToRobot, &PlayerManager::TTRobot, players);

    // The spawn script puts the hero at home when it wakes, so it wakes once wired.
    GameObject& spawnGo = Place("PlayerSpawn");
    spawnGo.SetActive(false);
    auto& spawn = *spawnGo.GetComponent<PlayerSpawnScript>();
    spawn.robot = &hero;
    spawn.playerHomePosition = Find(spawnGo, "HomePoint");
    spawn.playerHospitalPosition = Find(spawnGo, "HospitalPoint");
    // Yaw is the one angle taken from the points, so both spawn poses stand upright.
    spawn.playerHomePosition->transform().SetPositionAndRotation(points.home,
                                                                 engine::Quaternion::Euler(0, points.homeYaw, 0));
    spawn.playerHospitalPosition->transform().SetPositionAndRotation(
        points.hospital, engine::Quaternion::Euler(0, points.hospitalYaw, 0));
    // Subscribed before the object wakes. The handler ignores the event's bool and passes null if
    // the hero is gone by then. A hero without QRV::Health gets no subscription, so his death
    // triggers no respawn through this path.
    if (auto* health = hero.GetComponent<QRV::Health>())
        spawn.onDeadBinding = health->OnDead.Subscribe(&spawn, [s = engine::Ref<PlayerSpawnScript>(&spawn)](bool) {
            if (s) s->OnDead(s->robot ? &s->robot->transform() : nullptr);
        });
    spawnGo.SetActive(true);
    return managerGo;
}

}  // namespace content::hero
