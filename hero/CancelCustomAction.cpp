/*
 * Clears the controller's customAction flag on entering an animator state, which lets abilities
 * that wait for that flag start again.
 */
#include "hero/CancelCustomAction.h"

#include "engine/anim/Animator.h"
#include "hero/TaviroController.h"

namespace QRV {

void CancelCustomAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!controller_) controller_ = animator.GetComponent<TaviroController>();
    TaviroController* c = controller_.get();
    if (c && c->customAction && !c->lazerEyeActive) c->customAction = false;
}

}  // namespace QRV
