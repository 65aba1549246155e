/*
 * Looks after the occupant of an enterable vehicle and steadies its body against the hero. Update
 * pins a seated driver to the sit point while `driving` is set; on the first frame after that it
 * throws an NPC out, reports violence against a civilian and lets go of the driver. The collision
 * pair makes the body kinematic while the player touches it, and OnDisable takes the hero out if
 * this is his current car.
 */
#include "city/VehicleComponents.h"

#include "city/CarHandler.h"
#include "city/DriveVehicleScript.h"
#include "city/NPCDriver.h"
#include "core/LocalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "quests/QuestsManager.h"

namespace {

// The quest manager's player camera is off only while a quest flies the helicopter; a car is held still
// against the hero only while it is on.
bool PlayerCameraActive() {
    QuestsManager* quests = QuestsManager::Instance.get();
    return quests && quests->PlayerCamera_ && quests->PlayerCamera_->activeSelf();
}

void SetKinematic(engine::GameObject& go, bool kinematic) {
    if (auto* rb = go.GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(kinematic);
}

}  // namespace

void VehicleComponents::Update() {
    engine::Transform* seated = driver.get();
    if (!seated) return;
    if (driving) {
        if (engine::Transform* sit = sitPoint.get()) seated->SetPositionAndRotation(sit->position(), sit->rotation());
        return;
    }
    // This latch limits the throw-out to one: a driver assigned later stays put unless the flag is
    // cleared elsewhere.
    if (driverThrownOut) return;
    // A driver without an NPCDriver is simply released, with no throw-out and no violence report.
    if (auto* npc = seated->gameObject().GetComponent<NPCDriver>()) {
        std::shared_ptr<const engine::AudioClip> clip;
        // With no clips the pointer stays empty and the throw-out still goes ahead.
        if (!deathSoundClips.empty())
            clip = deathSoundClips[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(deathSoundClips.size())))];
        npc->ThrowOut(m_VehicleType, entrancePoint.get(), clip);
        if (LocalGameManager* manager = LocalGameManager::instance.get())
            manager->InvokeplayerVoilenceEvent(VictimType::CIVILIAN);
    }
    driver = nullptr;
    driverThrownOut = true;
}

void VehicleComponents::OnCollisionEnter(engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(TQConstants::PLAYER_TAG) && PlayerCameraActive()) SetKinematic(gameObject(), true);
}

void VehicleComponents::OnCollisionExit(engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(TQConstants::PLAYER_TAG) && PlayerCameraActive()) SetKinematic(gameObject(), false);
}

void VehicleComponents::OnDisable() {
    if (CarHandler* handler = CarHandler::instance.get()) handler->EnableCar();
    DriveVehicleScript* hero = DriveVehicleScript::Instance.get();
    if (!hero || !hero->gettingOnCar || hero->carComponents.get() != this) return;
    // During teardown either object may already be marked for destruction, so no exit is started
    // then.
    if (gameObject().destroyRequested() || hero->gameObject().destroyRequested()) return;
    hero->GetOutOfCarAutomatically();
}
