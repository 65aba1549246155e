#pragma once
// The active-player manager of the city scene: which player the user controls (the hero on foot, the bike, the
// car, the flying car, or a traffic car the hero drives), with the health, camera and controls handed across on a
// switch. Reached through the static `instance` (set when it wakes; no guard against a second copy).
// Choices left open:
// - Health on a switch: the player entered takes the current health of the one left, whichever of the hero's
//   `QRV::Health` or a `PlayerHealth` each carries; a side without either is skipped. Maxima never move.
// - The heal (`HealCurrentPlayer`): `QRV::Health` by its own heal (which clears `isDead`), a `PlayerHealth` to
//   20000; a player with neither is skipped.
#include <string>
#include <vector>

#include "core/PlayerKind.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "hero/TaviroController.h"

namespace engine {
class Camera;
}
namespace QRV {
class TaviroCamera;
}

class MaskAndSkinUpdater;
class CarControlsBtnHandlers;
class QuestScript;
namespace engine {
class ButtonHandler;
class Joystick;
class LineRenderer;
}  // namespace engine
namespace QRV {
class CharacterInventory;
class FlyingAbility;
}  // namespace QRV

class PlayerManager : public engine::MonoBehaviour {
public:
    using Player = PlayerKind;

    struct PlayerData {
        bool EnableWantedLevelForPlayer = true;
        Player playerType = Player::none;
        engine::Ref<engine::GameObject> player;
        std::vector<engine::Ref<engine::GameObject>> playerStuff;
        // A behaviour on the player's camera object; the camera on that object becomes `activeCamera`.
        engine::Ref<engine::Behaviour> playerCamera;
        engine::Vector3 spawnOffset;

        void EnablePlayerStuff(bool enable) const;
    };

    static inline engine::Ref<PlayerManager> instance;
    static inline engine::Event<engine::Camera*, engine::Transform*> playerChangedEvent;

    // --- scene values ---
    std::vector<PlayerData> playerDataList;
    engine::Ref<engine::GameObject> robot;
    std::vector<engine::Ref<engine::GameObject>> robotStuff;
    // Camera object the older switch activates when the hero returns.
    engine::Ref<engine::GameObject> kitCamera;
    engine::Ref<QRV::TaviroController> robotController;
    engine::Ref<QRV::FlyingAbility> flyingAbility;
    engine::Ref<engine::ButtonHandler> sprintButton;
    engine::Ref<engine::Joystick> robotJoyStick;
    engine::Ref<engine::GameObject> bike;
    std::vector<engine::Ref<engine::GameObject>> bikeStuff;
    engine::Ref<engine::Behaviour> bikeCamera;
    engine::Ref<CarControlsBtnHandlers> m_carControlsBtnHandler;
    // The car of the older switch, its stuff and camera object.
    engine::Ref<engine::GameObject> car;
    std::vector<engine::Ref<engine::GameObject>> carStuff;
    engine::Ref<engine::GameObject> carCamera;
    engine::Ref<engine::GameObject> minimapPlayer;
    // The traffic spawner's anchor, carried under the active camera.
    engine::Ref<engine::Transform> trafficSpawner;
    Player playerState = Player::robot;
    // The transform that follows the controlled player.
    engine::Ref<engine::Transform> currentPlayer;
    engine::Ref<engine::Transform> activeCopCarTarget;
    engine::Ref<engine::Camera> activeCamera;
    engine::Ref<engine::Camera> robotCam;
    float lastTransformationTimeStamp = 0.0f;
    engine::Ref<engine::Transform> activePlayer;
    engine::Ref<engine::GameObject> activePlayerVehicle;
    engine::Vector3 vehiclePosition;
    engine::Vector3 vehicleRotation;
    // The playing hero's mask and skin applier, for the shop.
    engine::Ref<MaskAndSkinUpdater> maskAndMatUpdater;
    // Test set-up: no bike placement at wake, the hero's health forced when enabled.
    bool testing = false;
    float testHealth = 50.0f;
    float testMaxHealth = 50.0f;
    // Looked up on the hero on first use.
    engine::Ref<QRV::CharacterInventory> cInventory;

    static constexpr float kCameraLockTime = 0.05f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // --- switching ---
    void EnablePlayer(Player playerToEnable);
    void TTRobot() { EnablePlayer(Player::robot); }
    void TTBike() { EnablePlayer(Player::bike); }
    void TTCar() { EnablePlayer(Player::car); }
    void TTFCar() { EnablePlayer(Player::flyingCar); }
    void SetStartPlayer();
    void SetRobotAsActivePlayer();
    void EnableRobot(bool enable);
    void EnableRobotAtPosition(engine::Transform& newTransform);
    void UpdateCurrentPlayer(engine::Transform* newPlayer);

    // The older switch, kept beside EnablePlayer for a toggle button: it moves the player, the cameras, the
    // stuff lists and the health, but neither `activePlayer` nor the event.
    void TransforPlayer();
    void TransformToBike();
    void TransformToRobot();
    void TransformToCar();

    // --- queries and helpers ---
    engine::Transform* GetActivePlayerTransform() const;
    // True when the hero controller exists and reports flying.
    bool isRobotFlying() const { return robotController && robotController->isFlying; }
    void EnableCurrentPlayer(bool enable);
    // Only while in a car: the car and the car entries' stuff.
    void EnablePlayerCar(bool enable);
    // Readies the driven car to move again; false when there is none or its body cannot be freed yet.
    bool EnableVehicle(bool enable);
    // Snaps the hero camera behind the hero (a soft reset of kCameraLockTime); nothing without a camera.
    void LockCameraToPlayer();
    // Ends the hero's flight at once (his flying ability's hard end); nothing without a hero.
    void HardEndFlying();
    engine::Transform* TransformationDone() const { return currentPlayer.get(); }
    void ResetRobotRotationExceptY();
    void ResetMiniMapPlayer();
    // Carries the traffic spawner under `newCamera` (local zero, no rotation), the minimap marker under it.
    void SetSpawnerCam(engine::Transform& newCamera);
    // Parents the spawner under `newCamera` and puts it at the world origin, unrotated; nothing without both.
    void UpdateSpawnerPosition(engine::Transform* newCamera);
    void MakePlayerRBNonKinematic();
    // Only on foot: the sprint button released and the joystick's input reset, each when present. The second
    // form answers the quest-car trigger and ignores its arguments.
    void DisableRobotMovement();
    void DisableRobotMovement(bool inTrigger, engine::Transform* triggeredVehicle);
    // Equips the rifle "RF0" unless it is already held.
    void EquipRifleIfNotEquipped();
    void ResetCarControlValues();
    // After a quest: the bike's body free again.
    void ResetControllers(QuestScript* quest);
    // The hero camera switched off a second later.
    void DisbalePlayerCam();
    void setAccurateRobot() {}
    // With `currentPlayer` set on the scene object, the bike waits 2 units above it, turned as it is.
    void setAccurateBike();
    void HealCurrentPlayer();
    static float ClampAngle(float angle, float min, float max);
    // `to` at `of`'s world position plus (0, 1, 0), with `of`'s local angles as its world rotation.
    static void SetPositionRotation(engine::Transform& to, const engine::Transform& of);

    // The handler of a route's first drawing: turns the hero toward the route now, or at the next dialogue
    // continue when the route's target asks for it.
    void RotateRobotTowardsPath(bool calculationStarted, engine::LineRenderer* roadLine);
    void UpdateRotationBtnClick(bool calculationStarted, engine::LineRenderer* roadLine);
    // The same turn and camera reset without the listener handling; nothing calls it.
    void UpdateRotation(bool calculationStarted, engine::LineRenderer* roadLine);

    // The vehicle-entry handler: in a car, or back on foot.
    void UpdateControlValues(bool inVehicle, engine::Transform* vehicle);

    static std::string_view PlayerName(Player player);

private:
    void SetPositionRotation(const PlayerData& data, const engine::Transform& of) const;
    QRV::TaviroCamera* RobotCamera() const;
    void RaisePlayerChanged();
    // The cop-car target of `player` becomes the one the police chase; in the open world the cop cars turn.
    void RetargetCops(engine::GameObject& player);
    void DCam();

    engine::Subscription inVehicle_;
    engine::Subscription questComplete_;
    engine::Subscription careerQuestComplete_;
    engine::Subscription pathStarted_;
    engine::Subscription questCarTrigger_;
    // The open-world continue button's route-turn listener, removed after its first run.
    engine::Action<>::ListenerId routeListener_ = 0;
};
