/*
 * Decides which body the player controls and switches between robot, bike and car. A switch places
 * the new body at the old one, carries health across, turns objects and cameras on or off, and
 * records the outcome in shared fields such as playerState and currentPlayer. EnablePlayer works
 * from playerDataList and announces the change through playerChangedEvent; the TransformTo methods
 * use their own fields and raise no event. City vehicles take a third path, where an event only
 * records the vehicle and the state. Subscriptions live from OnEnable to OnDisable.
 */
#include "hero/PlayerManager.h"

#include <cmath>

#include "city/CarController.h"
#include "city/CarControlsBtnHandlers.h"
#include "city/CopCarTarget.h"
#include "city/DriveVehicleScript.h"
#include "city/QuestDriveableVehicleTrigger.h"
#include "city/WantedLevelManager.h"
#include "core/GlobalGameManager.h"
#include "core/Singleton.h"
#include "core/UIManager.h"
#include "engine/core/Time.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/CharacterInventory.h"
#include "hero/FlyingAbility.h"
#include "hero/Health.h"
#include "hero/PlayerHealth.h"
#include "hero/TaviroCamera.h"
#include "hero/Weapon.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/mapPathCreator.h"

using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kStartHealth = 2000.0f;
constexpr float kHealedPlayerHealth = 20000.0f;

// The current health a player carries, whichever kind it has; false when it has none.
bool ReadHealth(const engine::GameObject* player, float& value) {
    if (!player) return false;
    // The comma stores the value and then returns true. An object with both kinds answers with
    // QRV::Health, and WriteHealth keeps the same order so that both use the same component.
    if (auto* hero = player->GetComponent<QRV::Health>()) return value = hero->currentHealth, true;
    if (auto* simple = player->GetComponent<PlayerHealth>()) return value = simple->currentHealth, true;
    return false;
}

// Sets the current value only; it is not checked against the new body's maximum.
void WriteHealth(engine::GameObject* player, float value) {
    if (!player) return;
    if (auto* hero = player->GetComponent<QRV::Health>()) hero->currentHealth = value;
    else if (auto* simple = player->GetComponent<PlayerHealth>()) simple->currentHealth = value;
}

// The shortest signed turn between two angles, within -180 to 180: from 350 to 10 the remainder is
// -340, which becomes 20.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void PlayerManager::PlayerData::EnablePlayerStuff(bool enable) const {
    for (const auto& stuff : playerStuff)
        if (stuff) stuff->SetActive(enable);
}

void PlayerManager::Awake() {
    // The climbing camera lock reads this in its Start, so it has to be set by then.
    instance = this;
    if (!testing) setAccurateBike();
}

void PlayerManager::OnEnable() {
    // Undoes a slowed or stopped time scale that was left behind earlier.
    engine::Time::SetTimeScale(1.0f);
    if (testing && robot)
        if (auto* health = robot->GetComponent<QRV::Health>()) {
            health->maxHealth = testMaxHealth;
            health->currentHealth = testHealth;
        }
    inVehicle_ = DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, Transform* vehicle) { UpdateControlValues(inVehicle, vehicle); });
    // Both quest managers lead to the same handler, so a finished quest has the same effect in
    // either mode.
    questComplete_ = QuestManagerScript::QuestCompleteEvent.Subscribe(
        this, [this](QuestScript* quest) { ResetControllers(quest); });
    careerQuestComplete_ = QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(
        this, [this](QuestScript* quest) { ResetControllers(quest); });
    pathStarted_ = mapPathCreator::pathCalculationStartedEvent.Subscribe(
        this, [this](bool started, engine::LineRenderer* line) { RotateRobotTowardsPath(started, line); });
    questCarTrigger_ = QuestDriveableVehicleTrigger::playerInVehicleTriggerEvent.Subscribe(
        this, [this](bool inTrigger, Transform* vehicle) { DisableRobotMovement(inTrigger, vehicle); });
}

void PlayerManager::OnDisable() {
    // The callbacks hold a bare `this`, so they must be gone before this object is.
    inVehicle_.Reset();
    questComplete_.Reset();
    careerQuestComplete_.Reset();
    pathStarted_.Reset();
    questCarTrigger_.Reset();
}

void PlayerManager::Start() {
    lastTransformationTimeStamp = engine::Time::realtimeSinceStartup();
    SetStartPlayer();
}

// Copies all three angles, so a leaning source gives a leaning target; the overload below takes
// the heading only.
void PlayerManager::SetPositionRotation(Transform& to, const Transform& of) {
    to.SetPositionAndRotation(of.position() + Vector3(0, 1, 0), engine::Quaternion::Euler(of.localEulerAngles()));
}

// Keeps the body's own pitch and roll and takes only the heading from `of`. Of the spawn offset
// only y is used: at height 10 with an offset of 0.5 the body lands at 11.5. The caller must have
// checked that data.player is set.
void PlayerManager::SetPositionRotation(const PlayerData& data, const Transform& of) const {
    Transform& to = data.player->transform();
    const Vector3 own = to.localEulerAngles();
    const Vector3 angles(own.x, of.localEulerAngles().y, own.z);
    to.SetPositionAndRotation(of.position() + Vector3(0, data.spawnOffset.y + 1.0f, 0),
                              engine::Quaternion::Euler(angles));
}

// Runs through the whole list, so bodies of other types are switched off in the same pass that
// switches the wanted one on. A matching entry without a player object changes playerState and
// nothing else.
void PlayerManager::EnablePlayer(Player playerToEnable) {
    // The placement and the health read the player active when the call began.
    Transform* from = activePlayer.get();
    engine::GameObject* leaving = from ? &from->gameObject() : nullptr;
    float health = 0.0f;
    const bool hasHealth = ReadHealth(leaving, health);
    for (PlayerData& data : playerDataList) {
        if (data.playerType != playerToEnable) {
            if (data.player) data.player->SetActive(false);
            if (data.playerCamera) data.playerCamera->SetEnabled(false);
            data.EnablePlayerStuff(false);
            continue;
        }
        playerState = playerToEnable;
        if (!data.player) continue;
        // The placement comes before the activation further down, so the body never wakes at its
        // old spot.
        if (from) SetPositionRotation(data, *from);
        if (data.playerCamera) {
            Transform& cam = data.playerCamera->transform();
            // The camera starts from where the leaving player stood, not from where it was last
            // used.
            if (from) cam.SetPositionAndRotation(from->position(), from->rotation());
            data.playerCamera->SetEnabled(true);
            activeCamera = data.playerCamera->gameObject().GetComponent<engine::Camera>();
        }
        data.EnablePlayerStuff(true);
        data.player->SetActive(true);
        if (data.EnableWantedLevelForPlayer) RetargetCops(*data.player);
        if (playerToEnable == Player::bike)
            if (auto* body = data.player->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
        // Enabling the body that is already active leaves its health alone; another body takes
        // over the value read at the start, so 1200 on the robot becomes 1200 on the bike.
        if (hasHealth && data.player.get() != leaving) WriteHealth(data.player.get(), health);
        currentPlayer = &data.player->transform();
        activePlayer = &data.player->transform();
        playerState = playerToEnable;
    }
    // Raised once after the loop, when all bodies have been switched, and also when no entry
    // matched.
    RaisePlayerChanged();
}

void PlayerManager::RaisePlayerChanged() {
    if (playerChangedEvent.HasSubscribers()) playerChangedEvent.Raise(activeCamera.get(), currentPlayer.get());
}

// Makes the robot the active body without using playerDataList. The other bodies are not switched
// off here, so the scene has to begin with them in the right state.
void PlayerManager::SetStartPlayer() {
    if (robot) {
        if (auto* health = robot->GetComponent<QRV::Health>()) health->currentHealth = kStartHealth;
        robot->SetActive(true);
        currentPlayer = &robot->transform();
        activePlayer = &robot->transform();
        if (auto* cop = robot->GetComponent<CopCarTarget>()) activeCopCarTarget = cop->target;
    }
    // The camera is only recorded; whether it is enabled does not change here.
    activeCamera = robotCam;
    for (const auto& stuff : robotStuff)
        if (stuff) stuff->SetActive(true);
    playerState = Player::robot;
    ResetMiniMapPlayer();
    RaisePlayerChanged();
}

// Points both player references at the robot and announces it with his camera. It does not
// activate him, and playerState and activeCamera keep their values.
void PlayerManager::SetRobotAsActivePlayer() {
    if (!robot) return;
    currentPlayer = &robot->transform();
    activePlayer = &robot->transform();
    if (playerChangedEvent.HasSubscribers()) playerChangedEvent.Raise(robotCam.get(), &robot->transform());
}

// Looks for the hero camera script on the object that carries robotCam; null when either is
// absent, which callers have to test.
QRV::TaviroCamera* PlayerManager::RobotCamera() const {
    return robotCam ? robotCam->gameObject().GetComponent<QRV::TaviroCamera>() : nullptr;
}

void PlayerManager::EnableRobot(bool enable) {
    if (robot) robot->SetActive(enable);
    if (QRV::TaviroCamera* cam = RobotCamera()) cam->SetEnabled(enable);
}

void PlayerManager::EnableRobotAtPosition(Transform& newTransform) {
    if (!robot) return;
    // No height is added here, unlike in SetPositionRotation, so the given transform must already
    // be a place where he can stand.
    robot->transform().SetPositionAndRotation(newTransform.position(), newTransform.rotation());
    if (QRV::TaviroCamera* cam = RobotCamera()) cam->SetEnabled(true);
    robot->SetActive(true);
}

void PlayerManager::UpdateCurrentPlayer(Transform* newPlayer) {
    // The event goes out before the field changes, so a subscriber that reads currentPlayer still
    // sees the previous one.
    if (playerChangedEvent.HasSubscribers()) playerChangedEvent.Raise(activeCamera.get(), newPlayer);
    currentPlayer = newPlayer;
}

Transform* PlayerManager::GetActivePlayerTransform() const {
    // Entering a vehicle records it in activePlayerVehicle and leaves activePlayer as it was, so
    // the car state needs its own answer.
    if (playerState == Player::car && activePlayerVehicle) return &activePlayerVehicle->transform();
    return activePlayer.get();
}

void PlayerManager::EnableCurrentPlayer(bool enable) {
    if (playerState == Player::car && activePlayerVehicle) {
        Transform& t = activePlayerVehicle->transform();
        if (!enable) {
            // The place is saved on hiding and put back on showing, which cancels any move made in
            // between. Showing without an earlier hide applies whatever these two fields hold.
            vehiclePosition = t.localPosition();
            vehicleRotation = t.localEulerAngles();
        } else {
            t.SetLocalPosition(vehiclePosition);
            t.SetLocalEulerAngles(vehicleRotation);
        }
        activePlayerVehicle->SetActive(enable);
        return;
    }
    if (activePlayer) activePlayer->gameObject().SetActive(enable);
}

// Shows or hides the vehicle together with the car entry's extra objects; unlike
// EnableCurrentPlayer it neither saves nor restores the place.
void PlayerManager::EnablePlayerCar(bool enable) {
    if (playerState != Player::car || !activePlayerVehicle) return;
    activePlayerVehicle->SetActive(enable);
    for (const PlayerData& data : playerDataList)
        if (data.playerType == Player::car) data.EnablePlayerStuff(enable);
}

// True means the vehicle is a drive-only one or its body was released by this call. False covers a
// request to disable, no vehicle, an inactive parent, no body, and a body that had no constraints
// to lift.
bool PlayerManager::EnableVehicle(bool enable) {
    engine::GameObject* vehicle = activePlayerVehicle.get();
    if (!enable || !vehicle) return false;
    // A hidden vehicle returns to the place that EnableCurrentPlayer(false) saved.
    if (!vehicle->activeSelf()) {
        vehicle->transform().SetLocalPosition(vehiclePosition);
        vehicle->transform().SetLocalEulerAngles(vehicleRotation);
        vehicle->SetActive(true);
    }
    auto* controller = vehicle->GetComponent<CarController>();
    if (controller && controller->driveOnlyVehicle) return true;
    auto* body = vehicle->GetComponent<engine::Rigidbody>();
    // Zero constraints mean the body is already free, so there is nothing to release.
    if (!vehicle->activeInHierarchy() || !body || body->constraints() == 0) return false;
    body->SetIsKinematic(false);
    body->SetConstraints(0);
    return true;
}

void PlayerManager::LockCameraToPlayer() {
    if (QRV::TaviroCamera* cam = RobotCamera()) cam->SoftReset(kCameraLockTime);
}

void PlayerManager::HardEndFlying() {
    QRV::FlyingAbility* flying = flyingAbility.get();
    // The ability found here is used for this call only; the field stays empty and the lookup is
    // repeated next time.
    if (!flying && robotController) flying = robotController->gameObject().GetComponent<QRV::FlyingAbility>();
    if (flying) flying->HardEndFlying();
}

void PlayerManager::ResetRobotRotationExceptY() {
    if (!robot) return;
    // Stands him upright with his heading kept: (20, 90, 5) becomes (0, 90, 0).
    robot->transform().SetLocalEulerAngles(Vector3(0, robot->transform().localEulerAngles().y, 0));
}

void PlayerManager::ResetMiniMapPlayer() {
    if (!minimapPlayer) return;
    minimapPlayer->transform().SetLocalPosition(Vector3());
    minimapPlayer->transform().SetLocalRotation(engine::Quaternion::identity);
}

// Hangs the traffic spawner on the camera with no offset, then the minimap player on the spawner.
// The reset comes last because its zeros are relative to the new parent.
void PlayerManager::SetSpawnerCam(Transform& newCamera) {
    if (!trafficSpawner) return;
    trafficSpawner->SetParent(&newCamera, false);
    trafficSpawner->SetLocalPosition(Vector3());
    trafficSpawner->SetLocalRotation(engine::Quaternion::identity);
    if (minimapPlayer) minimapPlayer->transform().SetParent(trafficSpawner.get(), false);
    ResetMiniMapPlayer();
}

void PlayerManager::MakePlayerRBNonKinematic() {
    if (robotController && robotController->mRidibody) robotController->mRidibody->SetIsKinematic(false);
}

void PlayerManager::HealCurrentPlayer() {
    engine::GameObject* player = currentPlayer ? &currentPlayer->gameObject() : nullptr;
    if (!player) return;
    // The hero's component works out its own healing, while the simple one is set to a fixed value
    // whatever its total is.
    if (auto* hero = player->GetComponent<QRV::Health>()) hero->HealPlayer();
    else if (auto* simple = player->GetComponent<PlayerHealth>()) simple->currentHealth = kHealedPlayerHealth;
}

// Brings an angle into the range by a full turn if that helps, otherwise to the nearer limit. With
// limits -60 and 60, 330 becomes -30 and is returned. 100 becomes -260, which is 160 degrees from
// -60 and 40 from 60, so the result is 60. On a tie the upper limit wins.
float PlayerManager::ClampAngle(float angle, float min, float max) {
    const auto outside = [&](float a) { return a < min || a > max; };
    if (min < 0.0f && max > 0.0f && outside(angle)) angle -= 360.0f;
    else if (min > 0.0f && outside(angle)) angle += 360.0f;
    if (outside(angle)) {
        // Measured as the shortest turn, so the full turn added or taken off above does not
        // distort the comparison.
        const float toMin = std::fabs(DeltaAngle(angle, min));
        const float toMax = std::fabs(DeltaAngle(angle, max));
        return toMin < toMax ? min : max;
    }
    return angle;
}

// Getting in only records the state and the vehicle; no object is switched here. Getting out goes
// back to the robot whatever came before.
void PlayerManager::UpdateControlValues(bool inVehicle, Transform* vehicle) {
    if (inVehicle) {
        playerState = Player::car;
        activePlayerVehicle = vehicle ? &vehicle->gameObject() : nullptr;
        return;
    }
    playerState = Player::robot;
    activePlayerVehicle = nullptr;
    // Clears the stick, or a push from before would still move the robot once he is in control
    // again.
    if (UIManager* ui = UIManager::instance.get()) ui->ResetRobotJoyStickInputs();
}


std::string_view PlayerManager::PlayerName(Player player) {
    switch (player) {
        case Player::robot: return "robot";
        case Player::bike: return "bike";
        case Player::car: return "car";
        case Player::flyingCar: return "flyingcar";
        // No default case: a value outside the enum also leaves the switch and gives "none".
        case Player::none: break;
    }
    return "none";
}

void PlayerManager::RetargetCops(engine::GameObject& player) {
    auto* cop = player.GetComponent<CopCarTarget>();
    if (!cop) return;
    // The target is remembered in every game mode, but the cops' vehicles are redirected only in
    // the open world.
    activeCopCarTarget = cop->target;
    const GlobalGameManager* game = Singleton<GlobalGameManager>::Instance();
    if (game && game->currentGameMode == CurrentMode::OPENWORLD && WantedLevelManager::instance)
        WantedLevelManager::instance->UpdateCopVehicleTargets(&player.transform());
}

void PlayerManager::UpdateSpawnerPosition(Transform* newCamera) {
    if (!trafficSpawner || !newCamera) return;
    trafficSpawner->SetParent(newCamera, true);
    trafficSpawner->SetPositionAndRotation(Vector3(), engine::Quaternion::identity);
}

// Lets go of sprint and the stick on the robot's behalf; nothing is locked, so new input still
// counts.
void PlayerManager::DisableRobotMovement() {
    if (playerState != Player::robot) return;
    // The city wires the HUD's own sprint button and joystick; the manager's fields win when the scene sets them.
    UIManager* ui = UIManager::instance.get();
    if (sprintButton) sprintButton->SetUpState();
    else if (ui) ui->ResetSprintInput();
    if (robotJoyStick) {
        // A default pointer event stands in for the finger being lifted, which goes through the
        // joystick's own release handling.
        engine::ui::PointerEventData release;
        robotJoyStick->OnPointerUp(release);
    } else if (ui) {
        ui->ResetRobotJoyStickInputs();
    }
}

// Ignores both arguments, so entering and leaving the trigger release the controls alike.
void PlayerManager::DisableRobotMovement(bool /*inTrigger*/, Transform* /*triggeredVehicle*/) {
    DisableRobotMovement();
}

void PlayerManager::EquipRifleIfNotEquipped() {
    static const std::string kRifle = "RF0";
    // Searched on first need and then kept; `true` includes children that are inactive.
    if (!cInventory && robot) cInventory = robot->GetComponentInChildren<QRV::CharacterInventory>(true);
    if (!cInventory) return;
    const QRV::Weapon* held = cInventory->currentWeapon.get();
    // Leaves a rifle already in hand alone instead of equipping it a second time.
    if (held && held->weaponIdShop == kRifle) return;
    cInventory->EquipWeaponByID(kRifle);
}

void PlayerManager::ResetCarControlValues() {
    if (m_carControlsBtnHandler) m_carControlsBtnHandler->ResetInputs();
}

void PlayerManager::ResetControllers(QuestScript* /*quest*/) {
    if (!bike) return;
    // Hands the bike back to physics once a quest ends, in case it was left kinematic.
    if (auto* body = bike->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

void PlayerManager::DisbalePlayerCam() { ENGINE_INVOKE(DCam, 1.0f); }

void PlayerManager::DCam() {
    if (robotCam) robotCam->SetEnabled(false);
}

// Puts the bike two units from the current player along the player's own up axis. Awake calls it
// before SetStartPlayer has chosen anyone, so currentPlayer must already be set in the scene or
// nothing happens.
void PlayerManager::setAccurateBike() {
    if (!currentPlayer || !bike) return;
    Transform& b = bike->transform();
    b.SetPositionAndRotation(currentPlayer->position() + currentPlayer->up() * 2.0f, currentPlayer->rotation());
}

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool show) {
    for (const auto& go : list)
        if (go) go->SetActive(show);
}

}  // namespace

// A toggle that is not symmetrical: from the bike, the car or any other state it leads to the
// robot, and only the robot becomes the bike.
void PlayerManager::TransforPlayer() {
    if (playerState != Player::robot) TransformToRobot();
    else TransformToBike();
}

void PlayerManager::TransformToBike() {
    if (!bike) return;
    // Placed while the robot still stands at the spot, and before the bike is activated.
    if (robot) SetPositionRotation(bike->transform(), robot->transform());
    if (robot) robot->SetActive(false);
    if (bikeCamera) bikeCamera->SetEnabled(true);
    ShowAll(robotStuff, false);
    bike->SetActive(true);
    RetargetCops(*bike);
    float health = 0.0f;
    // The robot is inactive by now, but a switched-off object keeps its components, so his health
    // can still be read.
    if (ReadHealth(robot.get(), health)) WriteHealth(bike.get(), health);
    currentPlayer = &bike->transform();
    ShowAll(bikeStuff, true);
    playerState = Player::bike;
}

// The way back: the robot appears where the bike is and takes over its health. Without a bike he
// stays where he is with the health he had.
void PlayerManager::TransformToRobot() {
    if (!robot) return;
    if (bike) SetPositionRotation(robot->transform(), bike->transform());
    if (kitCamera) kitCamera->SetActive(true);
    if (bike) bike->SetActive(false);
    ShowAll(bikeStuff, false);
    robot->SetActive(true);
    activeCamera = robotCam;
    RetargetCops(*robot);
    currentPlayer = &robot->transform();
    ShowAll(robotStuff, true);
    playerState = Player::robot;
    float health = 0.0f;
    if (ReadHealth(bike.get(), health)) WriteHealth(robot.get(), health);
}

void PlayerManager::TransformToCar() {
    if (!car) return;
    if (robot) SetPositionRotation(car->transform(), robot->transform());
    if (robot) robot->SetActive(false);
    if (bike) bike->SetActive(false);
    if (carCamera) {
        // Set on the car before it is switched on, so the first view is not from the camera's old
        // place.
        carCamera->transform().SetPositionAndRotation(car->transform().position(), car->transform().rotation());
        carCamera->SetActive(true);
        activeCamera = carCamera->GetComponent<engine::Camera>();
    }
    ShowAll(bikeStuff, false);
    ShowAll(robotStuff, false);
    car->SetActive(true);
    float health = 0.0f;
    if (ReadHealth(robot.get(), health)) WriteHealth(car.get(), health);
    currentPlayer = &car->transform();
    ShowAll(carStuff, true);
    playerState = Player::car;
}

namespace {

// The two quest managers are separate types with their own UI, so each needs its own lookup. The
// result is null when the manager or its button is absent.
engine::ui::Button* ContinueButton(bool career) {
    if (career) {
        auto* manager = QuestManagerScriptCareerMode::instance.get();
        return manager ? manager->questUI.dialogueContinueButton.get() : nullptr;
    }
    auto* manager = QuestManagerScript::instance.get();
    return manager ? manager->questUI.dialogueContinueButton.get() : nullptr;
}

}  // namespace

// Turns the robot to face a new route, either now or when the player presses the dialogue's
// continue button. It waits only if a calculation has started with a line, the robot is in
// control, the route asks for it and a button exists; any other case goes straight on.
void PlayerManager::RotateRobotTowardsPath(bool calculationStarted, engine::LineRenderer* roadLine) {
    mapPathCreator* route = mapPathCreator::instance.get();
    if (calculationStarted && roadLine && playerState == Player::robot && route && route->RotateAfterContinue()) {
        if (engine::ui::Button* button = ContinueButton(HelperFunctionsTQ::isCareerMode())) {
            // The press may come long after this call, so both objects are held as Refs and tested
            // then; a line that is gone ends in UpdateRotation's null check.
            engine::Ref<engine::LineRenderer> line(roadLine);
            engine::Ref<PlayerManager> self(this);
            const auto id = button->onClick.AddListener([self, calculationStarted, line] {
                if (self) self->UpdateRotationBtnClick(calculationStarted, line.get());
            });
            // Only this mode's id is kept, because it is the only one removed later.
            if (!HelperFunctionsTQ::isCareerMode()) routeListener_ = id;
            return;
        }
    }
    UpdateRotationBtnClick(calculationStarted, roadLine);
}

void PlayerManager::UpdateRotationBtnClick(bool calculationStarted, engine::LineRenderer* roadLine) {
    if (playerState != Player::robot) return;
    // Zero means no listener is registered. Removing it after use keeps later presses of the same
    // button from turning the robot again.
    if (!HelperFunctionsTQ::isCareerMode() && !HelperFunctionsTQ::IsCareerModeQuestSelected() && routeListener_) {
        if (engine::ui::Button* button = ContinueButton(false)) button->onClick.RemoveListener(routeListener_);
        routeListener_ = 0;
    }
    UpdateRotation(calculationStarted, roadLine);
}

void PlayerManager::UpdateRotation(bool calculationStarted, engine::LineRenderer* roadLine) {
    // A line with fewer than two points has no second point to face.
    if (!calculationStarted || !roadLine || roadLine->positionCount() <= 1 || !robot) return;
    Transform& hero = robot->transform();
    Vector3 along = roadLine->GetPosition(1) - hero.position();
    // Dropping the height keeps him upright: from (0, 1, 0) to a point at (3, 0, 4) he faces along
    // (3, 0, 4).
    along.y = 0.0f;
    // Standing on the point leaves no direction to look in. The limit is on the squared length, so
    // 1e-6 means a distance of 0.001.
    if (along.sqrMagnitude() > 1e-6f) hero.SetRotation(engine::Quaternion::LookRotation(along));
    // The camera is brought round even when he was too close to the point to be turned.
    if (QRV::TaviroCamera* cam = RobotCamera()) cam->SoftReset(0.2f);
}
