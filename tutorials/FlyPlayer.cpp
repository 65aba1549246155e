/*
 * Runs the flight lesson as two separate coroutines that TransformtoFly can start. FlightSteps
 * shows the timed prompts, cleans up and completes the step. TakeOff plays the start animation and
 * then sets StartFly, which lets Update lift the player.
 */
#include "tutorials/FlyPlayer.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "hero/FlyingAbility.h"
#include "tutorials/TutorialController.h"

namespace {
// Accepts an unset reference, so a scene may leave objects out.
void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void FlyPlayer::TransformtoFly() {
    Show(FlyControls, true);
    if (isTutorial) {
        Show(FireParticles, true);
        Show(Player_, true);
        Show(FlyCam, true);
        StartFlightSteps();
    }
    // Independent of isTutorial: with both flags set, the prompts and the take-off run side by
    // side.
    if (ShowFlyAnimation) {
        Show(FlyCam, true);
        Show(Player_, true);
        Show(FlyControls, true);
        if (Player_)
            if (auto* anim = Player_->GetComponent<engine::Animator>()) anim->SetBool("Fly", true);
        StartCoroutine(TakeOff());
    }
}

engine::Coroutine FlyPlayer::TakeOff() {
    co_await engine::WaitForSeconds(1.0f);
    if (Player_)
        if (auto* anim = Player_->GetComponent<engine::Animator>()) anim->SetBool("Fly", false);
    co_await engine::WaitForSeconds(0.3f);
    // The rise starts 1.3 s after the call, 0.3 s after the "Fly" flag is cleared.
    StartFly = true;
}

void FlyPlayer::Update() {
    if (!StartFly || !Player_) return;
    engine::Transform& t = Player_->transform();
    const engine::Vector3 from = t.position();
    const engine::Vector3 to(from.x, kFlightHeight, from.z);
    // Closes part of the gap each frame without overshooting: from height 10 at speed 1, a 0.1 s
    // frame reaches 12.
    t.SetPosition(engine::Vector3::Lerp(from, to, std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f)));
    if (auto* anim = Player_->GetComponent<engine::Animator>()) anim->SetFloat("FF", FlyingForward);
}

void FlyPlayer::StartShowingUI() {
    // Blocks further presses in the 0.1 s before FlightSteps hides the button.
    if (FlyBtn) FlyBtn->SetInteractable(false);
    StartFlightSteps();
}

void FlyPlayer::StartFlightSteps() {
    if (stepsRunning_) return;
    stepsRunning_ = true;
    StartCoroutine(FlightSteps());
}

engine::Coroutine FlyPlayer::FlightSteps() {
    co_await engine::WaitForSeconds(0.1f);
    if (FlyBtn) FlyBtn->gameObject().SetActive(false);
    co_await engine::WaitForSeconds(1.0f);
    if (TutorialController* c = TutorialController::Instance()) Show(c->autoFadeInOutImage, true);
    co_await engine::WaitForSeconds(2.0f);
    Show(TutorialFlyUi, true);
    for (const auto& b : FlyMovebtns) Show(b, false);
    for (std::size_t i = 0; i < FlyMovebtns.size(); ++i) {
        // Leaves just the button of the current prompt visible.
        for (std::size_t j = 0; j < FlyMovebtns.size(); ++j) Show(FlyMovebtns[j], i == j);
        if (movetxt) movetxt->text = kPrompts[i];
        co_await engine::WaitForSeconds(kPromptSeconds);
    }
    Show(FlyControls, false);
    Show(TutorialFlyUi, false);
    Show(joystick, false);
    Show(dPad, false);
    if (auto* flying = engine::FindObjectOfType<QRV::FlyingAbility>()) flying->HardEndFlying();
    // Cleared before the controller is told, so a start caused by the completion isn't refused.
    stepsRunning_ = false;
    if (TutorialController* c = TutorialController::Instance()) c->CurrentIndexCompleted();
}
