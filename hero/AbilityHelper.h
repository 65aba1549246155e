#pragma once
// Per-ability dispatch flags kept with the scene data. Dispatch does not consult them: every ability gets
// every step the controller forwards.
namespace QRV {

struct AbilityHelper {
    bool canBeCalledOnFixedUpdate = false;
    bool canBeCalledOnLateUpdte = false;
    bool canBeCalledOnUpdate = false;
    bool canBeCalledOnAnimatorMove = false;
    bool canCalledOnAnimatorIK = false;
    bool canCalledOnCollisonEnter = false;
    bool canCalledOnCollisonExit = false;
    bool canCalledOnCollisionStay = false;
    bool canCalledOnTriggerEnter = false;
    bool canCalledOnTriggerExit = false;
    bool canCalledOnTriggerStay = false;
};

}  // namespace QRV
