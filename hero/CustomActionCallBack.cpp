/*
 * Holds the controller's customAction flag up while an action state plays, and drops it near the
 * clip's end or on exit.
 */
#include "hero/CustomActionCallBack.h"

#include "engine/anim/Animator.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
constexpr float kActionEndsAt = 0.9f;
}

TaviroController* CustomActionCallBack::Controller(engine::Animator& animator) {
    // Looked up again only while the stored reference is empty.
    if (!controller_) controller_ = animator.GetComponent<TaviroController>();
    return controller_.get();
}

void CustomActionCallBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* c = Controller(animator)) c->customAction = true;
}

void CustomActionCallBack::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    // Releases the flag once 90% has played, before the state ends.
    if (info.normalizedTime <= kActionEndsAt) return;
    if (auto* c = Controller(animator)) c->customAction = false;
}

// Covers a state left before the 90% mark, which would otherwise keep the flag set.
void CustomActionCallBack::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* c = Controller(animator)) c->customAction = false;
}

}  // namespace QRV
