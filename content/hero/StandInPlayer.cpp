/*
 * Moves its object along two input axes each frame, through the controller found in Awake or else
 * by writing the position directly. The camera is placed in LateUpdate, so it follows the position
 * that this frame's Update left.
 */
#include "content/hero/StandInPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace content::hero {

void StandInPlayer::Awake() { controller_ = GetComponent<engine::CharacterController>(); }

void StandInPlayer::Update() {
    const engine::Vector3 walk(engine::Input::GetAxis("Horizontal"), 0.0f, engine::Input::GetAxis("Vertical"));
    // SimpleMove is handed a velocity; only the direct path multiplies by deltaTime here.
    if (controller_)
        controller_->SimpleMove(walk * speed);
    else
        transform().SetPosition(transform().position() + walk * (speed * engine::Time::deltaTime()));
}

void StandInPlayer::LateUpdate() {
    if (!cameraTransform) return;
    cameraTransform->SetPosition(transform().position() + cameraOffset);
    cameraTransform->LookAt(transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace content::hero
