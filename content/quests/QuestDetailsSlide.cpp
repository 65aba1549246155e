/*
 * Turns the animator's current state and progress into a sideways offset from the position
 * recorded in `Awake`.
 */
#include "content/quests/QuestDetailsSlide.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::quests {

void QuestDetailsSlide::Awake() {
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) open_ = rect->anchoredPosition();
}

void QuestDetailsSlide::LateUpdate() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!animator || !rect) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick out, soft landing
    // Any state other than the two below leaves the panel fully in place.
    float shown = 1.0f;
    if (state.IsName("Expand")) shown = eased;
    else if (state.IsName("Collapse")) shown = 1.0f - eased;
    // Halfway through "Expand", t is 0.5 and shown is 0.75, so the panel sits 340 * 0.25 = 85 to
    // the right.
    rect->SetAnchoredPosition({open_.x + kTuck * (1.0f - shown), open_.y});
}

}  // namespace content::quests
