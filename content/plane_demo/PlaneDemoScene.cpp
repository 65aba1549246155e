// "PlaneDemo": the hero on the airfield beside the boardable plane, inside its boarding area, with a taxi and a
// gangster ahead on the runway. Press GET IN PLANE (or G), open the throttle (R, or the slider), hold FIRE (F)
// and steer with the stick or the arrows; BRAKE (Space) slows it.
// This file lists the scene's instances and wires them; the plane, its HUD and camera, the taxi and the
// gangster are prefabs of content/city, the hero and his manager of content/hero.
#include "city/HumanoidAi.h"
#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/PlanePrefabs.h"
#include "content/city/TrafficPrefabs.h"
#include "content/core/PersistentManagers.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "core/LocalGameManager.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroController.h"

namespace content::plane_demo {
namespace {

using namespace engine;

constexpr float kAhead = 70.0f;

void BuildPlaneDemo() {
    core::EnsurePersistentManagers();
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    GameObject& environment = Place("Environment");
    const city::Pose stand = environment.GetComponent<city::CityMap>()->layout.landmarks.planeStand;
    const Quaternion facing = Quaternion::Euler(0.0f, stand.yaw, 0.0f);

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    player.transform().SetPositionAndRotation(stand.position + facing * Vector3(-6.5f, 0.0f, -2.0f), facing);
    hero::WireHeroCamera(player, camera);

    // The active-player manager, knowing only the hero: the plane becomes the current player when boarded.
    auto& players = *Place(std::string(hero::kPlayerManagerPrefab)).GetComponent<PlayerManager>();
    players.robot = &player;
    players.robotController = player.GetComponent<QRV::TaviroController>();
    players.robotCam = camera.GetComponent<Camera>();
    PlayerManager::PlayerData robot;
    robot.playerType = PlayerKind::robot;
    robot.player = &player;
    robot.playerCamera = players.robotCam;
    players.playerDataList.push_back(robot);

    Place("LocalGameManager");
    Place("FloatingTexts").GetComponent<TextPopupController>()->mainCam = camera.GetComponent<Camera>();
    Place("Messages");

    city::PlacePlane(stand.position, stand.yaw);
    Place(city::kTrafficCarPrefabs[1], nullptr, "Taxi")
        .transform()
        .SetPositionAndRotation(stand.position + facing * Vector3(0.0f, 0.0f, kAhead), facing);
    GameObject& gangster = Place(city::kGangsterPrefab, nullptr, "Gangster");
    gangster.transform().SetPosition(stand.position + facing * Vector3(6.0f, 0.0f, kAhead + 4.0f));
    gangster.GetComponent<HumanoidAi>()->target = &player.transform();
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "PlaneDemo", BuildPlaneDemo);

}  // namespace
}  // namespace content::plane_demo
