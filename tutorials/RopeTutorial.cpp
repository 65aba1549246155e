/*
 * Moves the robot through flight, climb and drop by tweens, with completion callbacks switching
 * the animator flags, cameras and controls. RopeInput leads to Arrived, which sets `isClimbing`;
 * only then does Update watch the stick. ClimbingExit is a separate entry that ends the climb.
 */
#include "tutorials/RopeTutorial.h"

#include "core/TQConstants.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "tutorials/Climbing1.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void RopeTutorial::RopeInput(engine::GameObject* button) {
    if (button) button->SetActive(false);
    if (anim) {
        anim->SetTrigger("RopeFlyingStart");
        anim->SetBool(TQConstants::RopeFlying, true);
    }
    if (!target) return;
    // The position is copied before the marker is hidden, and the rope and the flight both use
    // this copy, so they end at the same point.
    const engine::Vector3 point = target->transform().position();
    if (rope) {
        rope->gameObject().SetActive(true);
        rope->ShootTarget(point, 0.3f, 0.2f, false);
    }
    Show(crossHair, false);
    Show(target, false);
    // Without a separate `player` object the lesson moves its own.
    engine::Transform& body = player ? player->transform() : transform();
    // The flight ends 5.3 s after the button, the 0.3 s delay plus 5 s of travel, and climbing
    // starts only then.
    engine::Tweens::Move(body, point, kFlightSeconds).SetDelay(kFlightDelay).SetTarget(this).OnComplete([this] {
        Arrived();
    });
}

void RopeTutorial::Arrived() {
    Show(crossHair, false);
    if (rope) rope->Disable();
    isClimbing = true;
    if (anim) {
        anim->SetBool(TQConstants::RopeFlying, false);
        anim->SetBool("Climbing", true);
        anim->Play("FreeClimb");
    }
    // The climbing script is released only after the tween has ended, so the two do not move the
    // body at the same time.
    if (climbing) climbing->startClimbing = true;
    Show(camera, true);
    Show(cameraPrevious, false);
    Show(joystick, true);
    Show(tutorial, true);
}

void RopeTutorial::Update() {
    if (donotRunUpdate || !isClimbing || climbingUPComplete) return;
    if (engine::Input::GetAxis("Vertical") <= kClimbHintAxis) return;
    Show(tutorial, false);
    // This latch makes the block run once; without it each frame with the stick held up would
    // schedule another HideJoystick.
    climbingUPComplete = true;
    if (climbing) climbing->climbSpeed = 2.0f;
    ENGINE_INVOKE(HideJoystick, 2.0f);
}

void RopeTutorial::HideJoystick() { Show(joystick, false); }

void RopeTutorial::ClimbingExit() {
    if (climbing) climbing->JumpExitClimbing();
    if (anim) {
        anim->SetBool("Climbing", false);
        anim->SetBool("IsFalling", true);
    }
    Show(dropButton, false);
    engine::Transform& body = player ? player->transform() : transform();
    if (!dropPosition) return;
    engine::Tweens::Move(body, dropPosition->position(), 2.5f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this] {
            // The falling pose and the climbing camera last until the drop tween finishes.
            if (anim) anim->SetBool("IsFalling", false);
            Show(camera, false);
        });
}
