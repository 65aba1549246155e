/*
 * Boarding runs on one remembered plane. A trigger notice stores it in `currentPlane` and swaps
 * the hero's HUD for the get-in button; `GetInPlane` then seats the hero in that plane and enables
 * it, and the flight-enabled notice leads to `UpdateCamera`, which reads the same field. The
 * trigger therefore has to come first: with no plane stored, the seat, physics and camera steps
 * are skipped.
 */
#include "city/FlyingController.h"

#include "city/FlightSystem.h"
#include "city/PlaneTrigger.h"
#include "core/UIManager.h"
#include "engine/physics/Rigidbody.h"
#include "hero/PlayerManager.h"
#include "platform/flightcam/FlightCamera.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
}

bool HeroOnFoot() {
    PlayerManager* players = PlayerManager::instance.get();
    return players && players->playerState == PlayerKind::robot;
}

}  // namespace

void FlyingController::OnEnable() {
    trigger_ = PlaneTrigger::onTriggeredEvent.Subscribe(
        this, [this](PlaneTrigger* trigger, bool inside) { UpdateProminentObjects(trigger, inside); });
    flight_ = FlightSystem::OnFlightEnabledEvent.Subscribe(this, [this](bool enabled) { UpdateCamera(enabled); });
}

void FlyingController::OnDisable() {
    trigger_.Reset();
    flight_.Reset();
}

void FlyingController::UpdateProminentObjects(PlaneTrigger* trigger, bool inside) {
    // Passing `HeroOnFoot` also proves that the player manager exists, which is why the next line
    // uses it unchecked.
    if (!trigger || !HeroOnFoot()) return;
    PlayerManager::instance->DisableRobotMovement();
    Show(trigger->makeProminentObjects, !inside);
    if (engine::ui::Button* button = getInPlaneButton.get()) button->gameObject().SetActive(inside);
    Show(getInPlaneMask, inside);
    if (UIManager* ui = UIManager::instance.get()) {
        Show(ui->robotUI, !inside);
        Show(ui->robotFireButton, !inside);
    }
    // Walking out does not clear the plane; the last one entered stays stored for the camera and
    // for `DisableCurrentPlane`.
    if (inside) currentPlane = trigger->plane;
}

void FlyingController::GetInPlane() {
    FlightSystem* plane = currentPlane.get();
    PlayerManager* players = PlayerManager::instance.get();
    // Seating needs the hero, the plane and its sit point; if one is missing, the hero is hidden
    // where he stands.
    if (players && plane && plane->sitPoint)
        if (engine::GameObject* hero = players->robot.get())
            hero->transform().SetPositionAndRotation(plane->sitPoint->position(), plane->sitPoint->rotation());
    if (players) players->EnableRobot(false);
    if (UIManager* ui = UIManager::instance.get()) {
        Show(ui->fadeImage, true);
        Show(ui->getInOutCarBtnRobot, false);
    }
    Show(controllerObjects, true);
    if (engine::ui::Button* button = getInPlaneButton.get()) button->gameObject().SetActive(false);
    Show(getInPlaneMask, false);
    if (plane) {
        plane->SetEnabled(true);
        // A kinematic body ignores forces, so it has to become dynamic before physics can move the
        // plane.
        if (auto* body = plane->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    }
    QuestManagerScriptCareerMode::SendMessageToQuestMachine(kInPlaneMessage);
}

void FlyingController::UpdateCamera(bool enabled) {
    if (!enabled) return;
    FlightSystem* plane = currentPlane.get();
    if (!plane) return;
    if (platform::flightcam::FlightCamera* camera = flightCamera.get()) {
        camera->target = &plane->gameObject();
        camera->SetEnabled(true);
        camera->offset = plane->Offset;
    }
    // This stands outside the camera check, so the plane becomes the current player even in a
    // scene without a flight camera.
    if (PlayerManager* players = PlayerManager::instance.get()) players->UpdateCurrentPlayer(&plane->transform());
}

void FlyingController::DisableCurrentPlane() {
    if (FlightSystem* plane = currentPlane.get()) plane->gameObject().SetActive(false);
    if (platform::flightcam::FlightCamera* camera = flightCamera.get()) camera->SetEnabled(false);
    Show(controllerObjects, false);
}
