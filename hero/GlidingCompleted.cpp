/*
 * Triggers the landing effect on state entry, caching the controller from the first animator that
 * has one; with no controller, entering the state does nothing.
 */
#include "hero/GlidingCompleted.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "hero/TaviroController.h"

namespace QRV {

void GlidingCompleted::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/,
                                    int /*layerIndex*/) {
    if (!taviroController) taviroController = animator.GetComponent<TaviroController>();
    if (taviroController) taviroController->PlayParticle();
}

}  // namespace QRV
