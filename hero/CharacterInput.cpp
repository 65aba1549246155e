/*
 * Gathers player input and delivers it to the hero controller and camera. Update latches presses
 * and samples held buttons every frame. FixedUpdate reads the axes, builds the movement
 * directions, fills inputModel and hands over a copy before turning the camera. The press latches
 * are cleared last, once the controller has received them.
 */
#include "hero/CharacterInput.h"

#include "engine/input/Input.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
// A latch that is already set is left alone; assigning every frame would let a later frame without
// a press wipe out one not yet delivered.
void Latch(bool& latch, const char* button) {
    if (!latch) latch = engine::Input::GetButtonDown(button);
}
}  // namespace

void CharacterInput::ResetInputs() {
    // The held inputs for fire, sprint and laser are left out because Update overwrites them every
    // frame.
    jumpInput = superKickInput = fireTorchInput = fireBallThrowInput = false;
    ropeInput = changeClothInput = flyingInput = torandoInput = false;
}

void CharacterInput::Update() {
    Latch(jumpInput, "Jump");
    Latch(superKickInput, "SuperKick");
    Latch(fireTorchInput, "FireTorch");
    Latch(fireBallThrowInput, "FireThrow");
    Latch(ropeInput, "Rope");
    Latch(changeClothInput, "ChangeCloth");
    Latch(flyingInput, "FlyingInput");
    Latch(torandoInput, "Tornado");
    fireInput = engine::Input::GetButton("Fire1");
    sprintInput = engine::Input::GetButton("Sprint");
    lazerInput = engine::Input::GetButton("LazerEye");
}

void CharacterInput::FixedUpdate() {
    horizontal = engine::Input::GetAxis("Horizontal");
    vertical = engine::Input::GetAxis("Vertical");
    upDown = engine::Input::GetAxis("UpDown");
    rightLeft = engine::Input::GetAxis("RightLeft");
    const float lookX = engine::Input::GetAxis("Mouse X");
    const float lookY = engine::Input::GetAxis("Mouse Y");

    // Sprinting runs forward without the joystick.
    if (sprintInput && !fireInput) vertical = 1.0f;

    // camTrans and playerController are used without a null test, so both must be assigned before
    // the first physics step.
    const engine::Vector3 forward = camTrans->forward();
    // The sum is not normalised: with both axes at 1 its length is about 1.41.
    freeMovementDirection = forward * vertical + camTrans->right() * horizontal;
    strafeMovementDirection = forward;

    inputModel.freeMoveDirection = freeMovementDirection;
    inputModel.strafeMoveDirection = strafeMovementDirection;
    inputModel.horizontal = horizontal;
    inputModel.vertical = vertical;
    inputModel.upDown = upDown;
    inputModel.leftRight = rightLeft;
    inputModel.ropeInput = ropeInput;
    inputModel.jumpInput = jumpInput;
    inputModel.fireInput = fireInput;
    inputModel.lazerAttack = lazerInput;
    inputModel.sprintInput = sprintInput;
    inputModel.superKickInput = superKickInput;
    inputModel.changeClothInput = changeClothInput;
    inputModel.fireTorchInput = fireTorchInput;
    inputModel.fireBallThrowInput = fireBallThrowInput;
    inputModel.tornadoInput = torandoInput;
    inputModel.flyingInput = flyingInput;

    const InputModel copy = inputModel;
    playerController->Input(copy);

    if (taviroCamera) {
        // At the default multiplier of 5, a rightLeft of 0.5 reaches the camera as 2.5 in flight
        // and as 0.5 otherwise.
        const float side = playerController->isFlying ? rightLeft * flyingStrafingMultiplier : rightLeft;
        taviroCamera->RotateCamera(lookX, lookY, horizontal, vertical, side);
    }
    ResetInputs();
}

}  // namespace QRV
