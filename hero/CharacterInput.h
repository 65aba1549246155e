#pragma once
// Turns the on-screen controls into one InputModel per physics step, hands it to the controller (which runs
// every ability's physics step with it) and turns the hero camera in the same step.
//
// Presses are latched every frame and cleared after the next physics step, so a press in a frame without a
// physics step is not lost and one press reaches at most one step. Held buttons and axes are read afresh.
// Button and axis names are the contract with the HUD's on-screen controls: presses "Jump", "SuperKick",
// "FireTorch", "FireThrow", "Rope", "ChangeCloth", "FlyingInput", "Tornado"; held "Fire1", "Sprint",
// "LazerEye"; axes "Horizontal", "Vertical", "UpDown", "RightLeft", look "Mouse X", "Mouse Y".
// Choice: without a hero camera in the scene the look turn is skipped; the record still reaches the controller.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/InputModel.h"

namespace QRV {

class CameraHandler;
class TaviroCamera;
class TaviroController;

class CharacterInput : public engine::MonoBehaviour {
public:
    engine::Ref<TaviroController> playerController;
    engine::Ref<CameraHandler> camHandler;  // nothing reads it
    engine::Ref<engine::Transform> camTrans;
    InputModel inputModel;
    float flyingStrafingMultiplier = 5.0f;
    bool jumpInput = false;
    bool ropeInput = false;
    bool fireInput = false;
    bool sprintInput = false;
    bool changeClothInput = false;
    bool superKickInput = false;
    bool fireTorchInput = false;
    bool lazerInput = false;
    bool fireBallThrowInput = false;
    bool flyingInput = false;
    bool torandoInput = false;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float upDown = 0.0f;
    float rightLeft = 0.0f;
    engine::Vector3 freeMovementDirection;
    engine::Vector3 strafeMovementDirection;
    engine::Ref<TaviroCamera> taviroCamera;

    // Clears the eight press latches.
    void ResetInputs();

    void Update() override;
    void FixedUpdate() override;
};

}  // namespace QRV
